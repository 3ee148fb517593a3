#pragma once

#include <map>
#include <memory>
#include <string>

namespace platform {
class WebRequest;
}

// An HTTPS GET in the background, with a limit on time and size; plain HTTP is allowed to loopback only.
// Ask IsDone each frame. Destroying it cancels the request without waiting.
class Download {
 public:
  explicit Download(const std::string& url, const std::map<std::string, std::string>& headers = {});
  ~Download();

  bool IsDone() const;
  // From 0 to 1.
  float Progress() const;
  // Once it is done: what went wrong, an HTTP error status included, or empty; and the body.
  const std::string& Error() const;
  const std::string& Body() const;

 private:
  std::unique_ptr<platform::WebRequest> _request;
};
