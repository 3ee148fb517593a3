/*
 * Keeps the rate button asleep until a star click arrives through the shared star event, then
 * passes its own clicks on through a second shared event, which the rating dialog listens to.
 */
#include "services/rate/rate_button_script.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/runtime.h"
#include "engine/ui/pressable.h"
#include "services/rate/rate_me_module.h"
#include "services/rate/star_script.h"

namespace RateMePlugin {
namespace {

struct RateClicked : Event<> {};

}  // namespace

Event<>& RateButtonScript::OnRateClicked() { return Runtime::State<RateClicked>(); }

void RateButtonScript::OnSwitchedOn() {
  // Such a button never subscribes, so a star click does not change its state.
  if (ignoreStars) return;
  SetAwake(false);
  StarScript::OnStarClicked().Add(*this, [this](bool, float) { SetAwake(true); });
}

void RateButtonScript::OnSwitchedOff() { StarScript::OnStarClicked().RemoveAll(*this); }

void RateButtonScript::SetAwake(bool awake) {
  Pressable::Of(Self()).SetInteractable(awake);
  if (animator) animator->SetEnabled(awake);
}

void RateButtonScript::Click() {
  // The flag has to be set before the event is raised, since the dialog's handler reads it to
  // choose the counter.
  if (ignoreStars) RateMeModule::SetPositive();
  OnRateClicked().Raise();
}

void RateButtonScript::ListFields(Fields& fields) {
  fields.Optional("animator", animator);
  fields.Optional("ignoreStars", ignoreStars);
}

}  // namespace RateMePlugin
