#include <algorithm>

#include "engine/scene/world.h"
#include "game/core/progress/age_controller.h"
#include "tests/robots/robot.h"

namespace {

constexpr float kDoorSeconds = 0.35f;

// The names of the foods that are switched on below an object.
std::vector<std::string> FoodsIn(const Object& holder) {
  std::vector<std::string> foods;
  for (const Handle<Object>& each : holder.Descendants()) {
    if (each->IsActive() && each->Name().starts_with("FOOD_")) foods.push_back(each->Name());
  }
  return foods;
}

Handle<Object> OnCounter(const std::string& food) {
  for (const char* place : {"Icebox", "FruitStand"}) {
    if (const Handle<Object> found = World::Get(place).FindChild(food)) return found;
  }
  return {};
}

// What a customer wishes for and the tray lacks; what no door covers comes first.
std::vector<Handle<Object>> Missing(const Object& customer, const Object& tray) {
  const std::vector<std::string> onTray = FoodsIn(tray);
  std::vector<Handle<Object>> missing;
  for (const std::string& food : FoodsIn(customer.Child("order"))) {
    if (std::ranges::count(onTray, food) == 0) missing.push_back(OnCounter(food));
  }
  std::ranges::stable_partition(missing, Sight::IsTouchable);
  return missing;
}

// A press on a drink behind glass moves a door instead, which is just what is needed.
void Reach(Robot& robot, Handle<Object> food) {
  if (robot.Tap(food)) return;
  robot.TapAt(Sight::AreaOf(*food).Center());
  robot.Wait(kDoorSeconds);
}

const RobotFor kBeachFeedingRobot({"BeachFeeding"}, [](Robot& robot) {
  const Handle<Object> tray = Sight::FirstTouchable(Sight::Named("Tray"));
  std::vector<Handle<Object>> waiting = World::Get("Customers").Children();
  std::erase_if(waiting, [](Handle<Object> each) {
    return !Sight::IsTouchable(each) || !Sight::IsShown(each->Child("order/food"));
  });
  if (!tray || waiting.empty()) return;

  // It stays with the order that it has begun, and otherwise takes the quickest.
  const Handle<Object> customer = std::ranges::min(waiting, {}, [&](Handle<Object> each) {
    const std::vector<Handle<Object>> missing = Missing(*each, *tray);
    const auto begun = std::ssize(FoodsIn(each->Child("order"))) - std::ssize(missing);
    return std::pair(-begun, 2 * std::ssize(missing) - std::ranges::count_if(missing, Sight::IsTouchable));
  });
  const std::vector<Handle<Object>> missing = Missing(*customer, *tray);
  if (!missing.empty() && std::ssize(FoodsIn(*tray)) < tray->Child("Positions").ChildCount()) {
    Reach(robot, missing.front());
  } else if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    robot.Drag(tray, customer);
  }
});

}  // namespace
