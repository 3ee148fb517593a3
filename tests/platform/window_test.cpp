#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/window.h"

namespace platform {
namespace {

// Sets the variables for the test's length, and puts back what was there.
class Environment {
 public:
  explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      _old[name] = old ? std::optional<std::string>(old) : std::nullopt;
      Set(name, value);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : _old) Set(name, value);
  }

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  std::map<std::string, std::optional<std::string>> _old;
};

TEST(Window, WithoutADisplayItRefusesRatherThanOpenAnUnseenOne) {
  // An empty variable is as good as none: SDL would otherwise pick a driver that shows nothing.
  for (const std::optional<std::string>& empty : {std::optional<std::string>(), std::optional<std::string>("")}) {
    const Environment environment({{"DISPLAY", empty}, {"WAYLAND_DISPLAY", empty}, {"SDL_VIDEODRIVER", empty}});
    try {
      const Window window({});
      ADD_FAILURE() << "a window opened";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "There is no display to open a window on");
    }
  }
}

}  // namespace
}  // namespace platform
