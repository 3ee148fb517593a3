#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Mirel {

// What the game expects of Android: its plug-ins' static methods, by name. A call that fails throws.
class AndroidBridge {
 public:
  static constexpr char kNotificationClass[] = "com.mirelplugins.notification.Notification";
  static constexpr char kVibrationClass[] = "com.mirelplugins.nativevibration.Vibration";
  static constexpr char kPlayerClass[] = "com.mirel.foodstands.Player";

  // An object on the other side.
  struct Reference {
    std::string name;
  };
  using Argument = std::variant<std::int64_t, std::string, Reference>;
  using Arguments = std::vector<Argument>;

  static std::unique_ptr<AndroidBridge> MakeStandIn();
  // Leads the framework's vibration requests over this bridge.
  static void CarryVibration();
  virtual ~AndroidBridge() = default;

  virtual bool HasClass(std::string_view className) = 0;
  virtual Reference ReadField(std::string_view className, std::string_view field) = 0;
  // Empty for a method without a result.
  virtual std::string Invoke(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
};

}  // namespace Mirel
