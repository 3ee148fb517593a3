#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A web server on this machine. Paths that it was not given answer 404.
class LocalServer {
 public:
  LocalServer();
  ~LocalServer();

  // The address of a path such as "/store/apps".
  std::string Url(const std::string& path = "") const;

  // A path given without a query also answers requests that have one.
  void Serve(const std::string& path, const std::string& body, int status = 200);
  // Sends exactly these bytes, status line and all, and hangs up.
  void ServeRaw(const std::string& path, const std::string& bytes);
  // Accepts the request and never answers.
  void Stall(const std::string& path) { ServeRaw(path, ""); }

  // The request line and headers of every request so far.
  std::vector<std::string> Requests() const;

 private:
  void Run();
  std::string Answer(const std::string& request);

  int _listener;
  int _port = 0;
  mutable std::mutex _mutex;
  std::map<std::string, std::string> _answers;
  std::vector<std::string> _requests;
  std::thread _thread;
};
