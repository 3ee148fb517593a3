#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

struct WebQuery {
  // HTTPS, with its certificate checked. Plain HTTP is accepted only for a server on this machine.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
  std::size_t sizeLimit = 8 << 20;
  // Refuses whatever would leave this machine.
  bool localOnly = false;
};

struct WebReply {
  // Empty when the server answered with success and the whole body arrived.
  std::string error;
  int status = 0;
  std::string body;
};

// A GET that runs on a thread of its own. Destroying it gives it up.
class WebRequest {
 public:
  explicit WebRequest(WebQuery query);

  // Null until the request has ended.
  const WebReply* Reply() const { return _done ? &_reply : nullptr; }
  // From 0 to 1; it stays at 0 until the end if the server gives no length.
  float Progress() const { return _done ? 1.f : _progress.load(); }

 private:
  std::atomic<float> _progress = 0;
  WebReply _reply;
  std::atomic<bool> _done = false;
  std::jthread _thread;
};

}  // namespace platform
