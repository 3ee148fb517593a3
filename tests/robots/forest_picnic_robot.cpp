/*
 * Serves picnic customers by filling the current tray with the food and the drink they wish for.
 * The tray's own answers decide the step: food first, then juice, then handing over. MakerFor
 * links a picture in the customer's wish to the maker that shows the same one. Without a waiting
 * customer or a tray the call does nothing.
 */
#include "engine/engine.h"
#include "game/core/progress/age_controller.h"
#include "game/forest/picnic/forest_counter.h"
#include "game/forest/picnic/forest_feeding_customer.h"
#include "game/forest/picnic/forest_feeding_item.h"
#include "game/forest/picnic/forest_food_maker.h"
#include "tests/robots/robot.h"

namespace {

Handle<ForestFeedingCustomer> WaitingCustomer() {
  for (const auto& customer : World::All<ForestFeedingCustomer>()) {
    if (customer->Is(CustomerForestState::STATE_WAITING_ORDER)) return customer;
  }
  return {};
}

// The basket's button or the thermos that shows the picture which the customer wishes for in that container.
Handle<Object> MakerFor(const ForestFeedingCustomer& customer, std::string_view container) {
  const auto wish = Sight::FirstShown([&](const Object& icon) {
    // Being within the customer's root keeps out other customers' wishes, and the parent's name
    // tells food from drink.
    return icon.IsWithin(customer.Root()) && icon.Parent() && icon.Parent()->Name() == container;
  });
  if (!wish) return {};
  for (const Handle<Object>& same : Sight::AllShown(Sight::Showing(Sight::PictureOf(wish)))) {
    // The wish's own icon shows this picture too, so a match counts only if it has a
    // ForestFoodMaker above it.
    if (const auto maker = same->FindAbove<ForestFoodMaker>()) return maker->Self();
  }
  return {};
}

const RobotFor kPicnic({"ForestFeeding"}, [](Robot& robot) {
  const Handle<ForestFeedingCustomer> customer = WaitingCustomer();
  const Handle<ForestFeedingTray> tray = World::Find<ForestCounter>()->CurrentTray();
  if (!customer || !tray) return;
  if (!tray->IsOrderobjectOnTray(ForestFeedingItem::kFood)) {
    robot.Tap(MakerFor(*customer, "food_container"));
  } else if (!tray->IsOrderobjectOnTray(ForestFeedingItem::kJuice)) {
    robot.Tap(MakerFor(*customer, "drink_container"));
  } else if (tray->IsAllFoodOnTray() && AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    // If both items count as on the tray but IsAllFoodOnTray is still false, neither branch runs
    // and the robot waits for a later call.
    robot.Drag(World::Find("tray_pool"), customer->Root());
  } else if (tray->IsAllFoodOnTray()) {
    robot.Tap(World::Find("tray_pool"));
  }
});

}  // namespace
