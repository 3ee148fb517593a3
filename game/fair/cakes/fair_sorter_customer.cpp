/*
 * Gives a counter customer its cake wish and the means to carry the cake off. On arrival
 * CreateOrder raises an event, whose listener may call ChoiseFood to draw an order and show it in
 * the cloud. On a later visit SetOrder shows that order again, and TakeCake moves the cake into
 * the hand and changes the state.
 */
#include "game/fair/cakes/fair_sorter_customer.h"

#include "engine/engine.h"
#include "game/core/customers/thought_cloud.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"
#include "game/fair/cakes/cake_layer_view.h"

namespace {

constexpr float kPuffSeconds = 0.25f;
constexpr float kThinkingSeconds = 1;
constexpr float kWishFadeInSeconds = 0.35f;
constexpr float kWishFadeOutSeconds = 1;

constexpr float kTakingSeconds = 0.5f;
constexpr float kShrinkInHand = 0.7f;
constexpr Vec2 kPlaceInHand{0.11f, -0.34f};
constexpr float kTiltInHand = -10;

}  // namespace

// Lower case throughout, since the name is kept in the trip and compared exactly on the next
// visit.
std::string FairSorterCustomer::GetCustomerName() const { return Text::Lower(Self().Name()); }

Object& FairSorterCustomer::Hand() const { return Self().Child("character/Telo/Ruka_2/stuff_ctrlr"); }

Object& FairSorterCustomer::CloudCake() const { return Self().Child("Helper_clouds/Orders/Cake"); }

void FairSorterCustomer::CreateOrder() {
  // Listeners run before the state changes; with none the customer just waits.
  Arrived.Raise(*this);
  SetState(CustomerBeachState::STATE_WAITING_ORDER);
}

FairSorterOrder FairSorterCustomer::ChoiseFood() {
  FairSorterOrder order = FairSorterOrder::Draw();
  _cloud->Show(kPuffSeconds);
  // The order is captured by value because the caller has it back a second before the cloud shows
  // it.
  After(kThinkingSeconds, Clock::Real, [this, order] {
    ShowFood(CloudCake(), order);
    for (const Handle<Sprite>& sprite : CloudCake().AllInTree<Sprite>()) {
      // Pieces that ShowFood left invisible are not part of this cake, and fading them in would
      // reveal them.
      if (sprite->Alpha() == 0) continue;
      sprite->SetAlpha(0);
      FadeTo(*sprite, 1, kWishFadeInSeconds);
    }
  });
  return order;
}

void FairSorterCustomer::SetOrder(const FairSorterOrder& order) {
  _cloud->Show(0);
  ShowFood(CloudCake(), order);
}

void FairSorterCustomer::TakeCake(Object& cake) {
  // Comes first, so that the local place and tilt below are measured from the hand.
  cake.SetParent(Hand());
  ScaleTo(cake, cake.Scale() * kShrinkInHand, kTakingSeconds);
  MoveLocalTo(cake, kPlaceInHand, kTakingSeconds);
  TurnLocalTo(cake, kTiltInHand, kTakingSeconds);
  SetState(CustomerBeachState::STATE_CUSTOMER_RECEIVE_ORDER);
}

void FairSorterCustomer::ReceiveOrder() {
  _customerAnimator->SetFlag("carrying", true);
  Extensions::FadeRecursively(*this, CloudCake(), 0, kWishFadeOutSeconds);
  AudioPlayer::Instance().Play("Zvyk zaleta");
}
