/*
 * Grills skewers to match the sticker and gives them to the customer. PlayBarbecue tries its moves
 * in a fixed order: rub in the sauce, tap the grill cap, add what is missing, hand over the
 * skewer. The first move that succeeds ends the call.
 */
#include "engine/engine.h"
#include "game/core/progress/age_controller.h"
#include "tests/robots/robot.h"
#include "tools/headless/screen.h"

namespace {

// The pictures on the sticker that are still faint; the sauce comes first.
std::vector<Handle<Object>> Missing() {
  std::vector<Handle<Object>> missing;
  for (const Handle<Object>& group : World::Get("Sticker/Barbecue").Children()) {
    for (const Handle<Object>& variant : group->Children()) {
      if (variant->IsOn() && variant->Get<Sprite>().Alpha() < 0.7f) missing.push_back(variant);
    }
  }
  return missing;
}

Handle<Object> WaitingCustomer() {
  for (const Handle<Object>& customer : World::Get("Customers").Children()) {
    // Child(1) is the second of the points; a customer within 0.1 of it counts as having arrived.
    if (glm::distance(customer->Position(), World::Get("Points").Child(1).Position()) < 0.1f) return customer;
  }
  return {};
}

bool RubSauce(Robot& robot) {
  const std::vector<Handle<Object>> points = Sight::AllTouchable(Sight::Named("_splat"));
  if (points.empty()) return false;
  // The finger goes down on the first splat and slides to the last, so one stroke covers the row.
  robot.Press(points.front());
  robot.SlideTo(Screen::Middle(*points.back()), 1);
  return true;
}

void PlayBarbecue(Robot& robot) {
  if (RubSauce(robot) || robot.Tap(World::Find("grillcap"))) return;

  const std::vector<Handle<Object>> missing = Missing();
  for (const Handle<Object>& wish : missing) {
    const bool isSauce = wish->Parent()->Name() == "Sauce";
    // An ingredient's picture has one more character in front than the ingredient itself, so a
    // picture "_x" leads to "ingredients/x". Sauces share the picture's name.
    if (robot.Tap(World::Find(isSauce ? "sauces/" + wish->Name() : "ingredients/" + wish->Name().substr(1)))) return;
  }
  // Something is still missing but could not be tapped, so the unfinished skewer must not be given
  // away.
  if (!missing.empty()) return;

  // One in a customer's paw has been given.
  const Handle<Object> skewer = Sight::FirstTouchable(
      [](const Object& each) { return Sight::Named("skewer")(each) && !each.IsWithin(World::Get("Customers")); });
  AgeController::IsAge(Age::AGE_TWO_PLUS) ? robot.Tap(skewer) : robot.Drag(skewer, WaitingCustomer());
}

const RobotFor kBarbecueRobot({"ForestSorter"}, PlayBarbecue);

}  // namespace
