/*
 * Plays a meal item by item and adds up the share that was wished for. Each round picks the
 * nearest item, scores it and waits for Consume, which takes it off the tray; that is what ends
 * the loop.
 */
#include "game/forest/picnic/forest_meal.h"

#include "engine/engine.h"
#include "game/forest/picnic/forest_feeding_customer.h"
#include "game/forest/picnic/forest_feeding_item.h"
#include "game/forest/picnic/forest_feeding_tray.h"
#include "game/forest/picnic/forest_wish.h"

namespace {

// The share of a meal clip at which the paw closes.
constexpr float kCatchingMoment = 0.0926f;
// How far an item comes to meet the paw in a frame.
constexpr float kReachStep = 0.058f;

Routine Consume(Handle<ForestFeedingCustomer> customer, Handle<ForestFeedingTray> tray,
                Handle<ForestFeedingItem> item) {
  Animator& animator = customer->CustomerAnimator();
  const bool isFood = item->Is(ForestFeedingItem::kFood);
  animator.SetTrigger(isFood ? "eat_food" : "drink_juice");

  Sprite& inHand = customer->Self().Child("Telo/Ruka_2/dishes_11").Get<Sprite>();
  // The hand shows the item's own picture, which stays with the paw after the item has gone back
  // to its pool.
  inHand.Show(item->Self().Get<Sprite>().Shown());
  inHand.SetOrder(customer->HandOrder() - 1);

  // The trigger need not take effect at once, and until then the progress read would be that of
  // the earlier clip.
  const std::string_view state = isFood ? "forest_eating" : "forest_drinkin";
  while (animator.State() != state) co_await Wait::NextFrame();
  while (animator.Progress() < kCatchingMoment) {
    Object& thing = item->Self();
    thing.SetPosition(StepTowards(thing.Position(), inHand.Self().Position(), kReachStep));
    thing.SetTurn(inHand.Self().Turn());
    co_await Wait::NextFrame();
  }
  tray->TakeOff(*item, customer->Root().Position().x);
  while (animator.Progress() < 1) co_await Wait::NextFrame();
  animator.SetTrigger("idle_sit");
}

// The item's share of the reward.
float CheckOrder(const ForestFeedingItem& item, const ForestFeedingCustomer& customer, int maxCountOfOrdrer) {
  // The share is counted by places: on a tray with two, each right item adds 0.5 and a wrong one
  // adds 0.
  return customer.Wish().IsObjectInOrder(item) ? 1 / static_cast<float>(maxCountOfOrdrer) : 0;
}

}  // namespace

Routine ForestMeal::CheckFoodOnTray(Handle<ForestFeedingCustomer> customer, Handle<ForestFeedingTray> tray,
                                    std::function<void(float reward)> finished) {
  float reward = 0;
  while (!tray->IsEmpty()) {
    ForestFeedingItem& item = tray->GetClosetsOrdreObject(customer->Root().Position().x);
    // Marked and scored before it is eaten, while the item still lies on the tray.
    customer->Wish().ActivateCheckMark(item);
    reward += CheckOrder(item, *customer, tray->PlaceCount());
    Routine consuming = Consume(customer, tray, item);
    co_await consuming;
  }
  finished(reward);
}
