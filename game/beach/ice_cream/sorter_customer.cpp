/*
 * Draws a random wish from each group of pictures, shows the wishes in the cloud and keeps their
 * names in _order, which SorterBar compares with the names of the tapped parts. ChoiseFood only
 * appends, so ResetOrder has to run between two orders.
 */
#include "game/beach/ice_cream/sorter_customer.h"

#include "engine/engine.h"
#include "game/core/customers/thought_cloud.h"

namespace {

constexpr float kPuffSeconds = 0.25f;
constexpr float kThinkingSeconds = 1;
constexpr float kWishLingerSeconds = 1;
constexpr float kWishFadeSeconds = 0.35f;

}  // namespace

Object& SorterCustomer::Hand() const { return Self().Child("character/Telo/Ruka_1/stuff_ctrlr"); }

Object& SorterCustomer::Food() const { return Self().Child("Helper_clouds/Orders/Food/IceCream"); }

void SorterCustomer::MoveToPoint(float x) { WalkTo({x, Self().Position().y}); }

void SorterCustomer::CreateOrder() {
  _cloud->Show(kPuffSeconds);
  ChoiseFood();
  // The same second delays the pictures' fade, so the customer is ready to order just as they
  // begin to appear.
  After(kThinkingSeconds, Clock::Game, [this] { SetState(CustomerBeachState::STATE_WAITING_ORDER); });
}

void SorterCustomer::ChoiseFood() {
  for (const Handle<Object>& group : Food().Children()) {
    // The upper bound is left out: a group of three gives 0, 1 or 2. A group must not be empty.
    Object& wish = group->Child(Random::Int(0, group->ChildCount()));
    _order.push_back(wish.Name());
    ShowFood(wish);
  }
}

void SorterCustomer::ShowFood(Object& wish) {
  wish.SetOn(true);
  wish.Get<Sprite>().SetAlpha(0);
  FadeTo(wish.Get<Sprite>(), 1, kWishFadeSeconds).Delay(kThinkingSeconds);
}

void SorterCustomer::HideFood() {
  for (const Handle<Sprite>& wish : Food().AllInTree<Sprite>()) {
    // Only the chosen pictures are on. Each is off again after 1.35 s.
    if (!wish->Self().IsOn()) continue;
    FadeTo(*wish, 0, kWishFadeSeconds).Delay(kWishLingerSeconds).OnComplete([wish] { wish->Self().SetOn(false); });
  }
}

void SorterCustomer::ReceiveOrder() {
  _customerAnimator->SetFlag("carrying", true);
  HideFood();
}

void SorterCustomer::ResetOrder() {
  _customerAnimator->SetFlag("carrying", false);
  _order.clear();
}
