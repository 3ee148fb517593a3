#pragma once

#include <string>

namespace platform {

// The player's language as its two lower-case letters, such as "en" or "ru"; empty when none is set.
std::string LanguageCode();

// Whether the machine is connected to some network. Nothing is sent to find out.
bool HasNetwork();

// A number that the system does not tell is 0.
struct Machine {
  // Such as "Linux 6.1.0 x86_64".
  std::string system;
  int processors = 0;
  int megahertz = 0;
  int memoryMebibytes = 0;
  int graphicsMebibytes = 0;
};
Machine DescribeMachine();

// Hands a web, mail or store link to the desktop, never through a shell. Anything else is refused with false.
bool OpenLink(const std::string& url);

}  // namespace platform
