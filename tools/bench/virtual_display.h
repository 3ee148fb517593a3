#pragma once

#include <optional>
#include <string>

#include "tests/support/temporary_folder.h"
#include "tools/bench/process.h"

// An Xvfb screen of 1280x720. Windows that are opened while it lives, also by other programs, appear on it.
class VirtualDisplay {
 public:
  VirtualDisplay();

  // The bytes of the screen's top row, as they are now.
  std::string TopRow() const;

 private:
  // In memory, so that no frame waits for a disk.
  TemporaryFolder _frames{"/dev/shm"};
  std::optional<Process> _server;
};
