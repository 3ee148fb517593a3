#pragma once

#include <string>

namespace platform {

// The player's language as its two lower-case letters, such as "en" or "ru"; empty when none is set.
std::string LanguageCode();

// Whether the machine is connected to some network. Nothing is sent to find out.
bool HasNetwork();

// Such as "Linux 6.1.0 x86_64".
std::string SystemName();

int MemoryMebibytes();

// Hands a web, mail or store link to the desktop, never through a shell. Anything else is refused with false.
bool OpenLink(const std::string& url);

}  // namespace platform
