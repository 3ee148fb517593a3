#pragma once

#include <stdexcept>

// The switch that start-up hooks pass first. It is on until the settings are first read, and then as they say.
namespace Mirel::AwakeStatic {

class SkipAwakeStatic : public std::runtime_error {
 public:
  SkipAwakeStatic() : std::runtime_error("by Mirel Settings.") {}
};

// Throws SkipAwakeStatic if the switch is off.
void Done();
void SetEnabled(bool enabled);

// Runs a start-up hook. An exception that leaves it is logged, so that the next hook still runs.
void RunHook(void (*hook)());

}  // namespace Mirel::AwakeStatic
