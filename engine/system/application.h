#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "platform/device.h"

// The platform that the game reports. The mobile ones run against local stand-ins.
enum class Platform { Linux, Android, Ios };

// A call that would leave the game: to advertising, analytics, notifications, vibration or a link.
struct OutsideCall {
  std::string service;
  std::string call;
  // A JSON value.
  std::string arguments;
};

// Facts about the program and the device, and requests to them.
namespace Application {

Platform RunsOn();
bool IsMobile();
std::string Version();
std::string BundleId();
std::string ProductName();
// The English name of the device's language, such as "Russian".
std::string DeviceLanguage();
bool IsOnline();
platform::Machine Machine();

std::filesystem::path DataFolder();
std::filesystem::path CacheFolder();

// Hands a link to the desktop, never through a shell, and raises OutsideCalled.
void OpenLink(std::string_view url);
Event<const OutsideCall&>& OutsideCalled();

bool KeepsScreenAwake();
void KeepScreenAwake(bool awake);

// The run ends after this frame.
void Quit();

}  // namespace Application
