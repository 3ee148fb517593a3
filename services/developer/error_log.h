#pragma once

#include <mutex>
#include <string>

#include "engine/scene/component.h"

namespace Mirel {

// Collects the error lines of every thread for as long as it exists, and can show them over the whole screen.
class ErrorLog : public Component {
 public:
  ~ErrorLog() override;

  int Count() const;
  // The newest entries: each message, and the first three lines that follow it.
  std::string Entries() const;
  // On this object's canvas. It takes every press, and a click closes it.
  void Open(float fontSize);

 private:
  void OnCreate() override;
  void HandleLog(std::string_view text);

  mutable std::mutex _mutex;
  int errorsCount = 0;
  std::string errorsList;
};

}  // namespace Mirel
