/*
 * Answers questions about the machine from the environment, the network interfaces, SDL and files
 * under /sys, and passes links to the desktop. An unset language, a failed interface list or an
 * unreadable number file gives an empty string, false or 0 rather than an error.
 */
#include "platform/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/files.h"
#include "platform/sdl.h"

namespace platform {
namespace {

long long NumberIn(const char* file) { return std::strtoll(ReadFile(file).value_or("").c_str(), nullptr, 10); }

}  // namespace

std::string LanguageCode() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // Cuts at the first character that is not a lower-case letter: "ru_RU.UTF-8" gives "ru", while
    // "C" gives an empty string without trying the next variable.
    return std::string(locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz")));
  }
  return "";
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  bool connected = false;
  for (const ifaddrs* link = first; link && !connected; link = link->ifa_next) {
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    // An interface counts only while it is running and has an IP address. Loopback is left out, as
    // it is normally up even on a machine with no network.
    connected = (family == AF_INET || family == AF_INET6) && (link->ifa_flags & IFF_RUNNING) &&
                !(link->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(first);
  return connected;
}

Machine DescribeMachine() {
  utsname system{};
  uname(&system);
  // The frequency file is in kHz and the memory file in bytes: 3600000 becomes 3600 MHz, and
  // 8589934592 shifted by 20 bits becomes 8192 MiB.
  return {
      .system = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
      .processors = SDL_GetCPUCount(),
      .megahertz = static_cast<int>(NumberIn("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") / 1000),
      .memoryMebibytes = SDL_GetSystemRAM(),
      .graphicsMebibytes = static_cast<int>(NumberIn("/sys/class/drm/card0/device/mem_info_vram_total") >> 20),
  };
}

bool OpenLink(const std::string& url) {
  // Links can come from downloaded pages; a file name or an option must not reach the desktop's opener.
  constexpr std::array kSchemes = {"https://", "http://", "mailto:", "market://", "itms-apps://"};
  return std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); }) &&
         SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
