/*
 * Shows the wanted colours and counts down the customer's patience. Show resets the wait and lets
 * OnUpdate count; at 30 s PatienceIsOver is raised, and the counting goes on until Hide stops it.
 */
#include "game/circus/stand/stand_order_cloud.h"

#include "engine/engine.h"
#include "game/core/helpers/enum_word.h"
#include "game/core/helpers/extensions.h"

namespace {

constexpr float kMaxWaitingTime = 30;
constexpr float kPatienceDelay = 1;
constexpr float kPatienceFadeTime = 0.7f;

void ShowOnly(const Object& pictures, const std::string& colorWord) {
  for (const Handle<Object>& picture : pictures.Children()) {
    // Only the picture's name is lowered, so colorWord must be in lower case already.
    picture->SetOn(Text::Contains(Text::Lower(picture->Name()), colorWord));
  }
}

}  // namespace

void StandOrderCloud::ListFields(Fields& fields) {
  fields.Required("cloudsAnimator", _cloudsAnimator);
  fields.Required("foodOrdered", _foodOrdered);
  fields.Required("patienceBar", _patienceBar);
}

void StandOrderCloud::OnCreate() { FadePatience(0, 0); }

void StandOrderCloud::UpdateReadyFood(const StandOrder& order) {
  ShowOnly(_foodOrdered->Child("corn"), EnumWord(order.popcorn));
  ShowOnly(_foodOrdered->Child("candy"), EnumWord(order.sugar));
}

void StandOrderCloud::Show(const StandOrder& order) {
  UpdateReadyFood(order);
  _isShown = true;
  _currentWaitingTime = 0;
  _cloudsAnimator->SetFlag("isActive", true);
  // The wait has been running since Show: when the bar begins to appear after 1 s, 29/30 of it is
  // left.
  After(kPatienceDelay, Clock::Game, [this] { FadePatience(1, kPatienceFadeTime); });
}

void StandOrderCloud::Hide() {
  _isShown = false;
  _cloudsAnimator->SetFlag("isActive", false);
  KillTweens();
  FadePatience(0, kPatienceFadeTime);
}

void StandOrderCloud::OnUpdate() {
  if (_isShown) UpdatePatience();
}

void StandOrderCloud::UpdatePatience() {
  _currentWaitingTime += Frame::Delta();
  // After 7.5 s the bar's scale is 1 - 7.5 / 30 = 0.75; the floor of 0 keeps it from turning
  // negative past 30 s.
  _patienceBar->SetScale({std::max(1 - _currentWaitingTime / kMaxWaitingTime, 0.f), _patienceBar->Scale().y});
  if (_currentWaitingTime >= kMaxWaitingTime) PatienceIsOver.Raise();
}

void StandOrderCloud::FadePatience(float alpha, float seconds) {
  Extensions::FadeRecursively(*this, *_patienceBar->Parent(), alpha, seconds);
}
