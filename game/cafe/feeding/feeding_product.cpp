/*
 * Shows one product as an empty or a full picture and brings it forward as it goes: drawing order
 * 4 when it appears, 10 when it shines, 50 when it is lifted. Lift and PutAway both end the pulse
 * that Shine starts and make the product untouchable.
 */
#include "game/cafe/feeding/feeding_product.h"

#include "engine/engine.h"
#include "game/cafe/tutorial_controller.h"

namespace Fendrel::Objects {

using Tutorials::TutorialController;

namespace {

constexpr int kInsideOrder = 4;
constexpr int kReadyOrder = 10;
constexpr int kFlyingOrder = 50;

constexpr float kRestScale = 0.3f;
constexpr float kPulseScale = 0.4f;
constexpr float kPulseSeconds = 1.05f;

}  // namespace

void FeedingProduct::ListFields(Fields& fields) {
  fields.Required("shine", _shine);
  fields.Required("empty", _empty);
  fields.Required("full", _full);
}

// Leaves the collider as it was, so the caller decides when the product can be tapped.
void FeedingProduct::Appear(Vec2 position, bool filled) {
  _shine->SetOn(false);
  _empty->SetOn(!filled);
  _full->SetOn(filled);
  SetOrder(kInsideOrder);
  Self().SetPosition(position);
  Self().SetOn(true);
}

void FeedingProduct::Fill() {
  _empty->SetOn(false);
  _full->SetOn(true);
}

void FeedingProduct::SetTouchable(bool touchable) { Self().Get<Collider>().SetEnabled(touchable); }

void FeedingProduct::Shine() {
  _shine->SetOn(true);
  SetOrder(kReadyOrder);
  TutorialController::Instance().ScaleTargetObject(*this, kPulseScale, kRestScale, kPulseSeconds);
}

void FeedingProduct::Lift() {
  TutorialController::Instance().StopScaling();
  SetTouchable(false);
  SetOrder(kFlyingOrder);
}

void FeedingProduct::PutAway() {
  TutorialController::Instance().StopScaling();
  SetTouchable(false);
  Self().SetOn(false);
}

// Both pictures get the order, also the hidden one, so that Fill can swap them at the same depth.
void FeedingProduct::SetOrder(int order) {
  _empty->Get<Sprite>().SetOrder(order);
  _full->Get<Sprite>().SetOrder(order);
}

}  // namespace Fendrel::Objects
