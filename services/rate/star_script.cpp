/*
 * Turns a press on a star into a shared event with its flag and x, from which every switched-on
 * star, the pressed one included, sets its own brightness.
 */
#include "services/rate/star_script.h"

#include "engine/content/fields.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/pressable.h"

namespace RateMePlugin {
namespace {

constexpr float kDimAlpha = 100.f / 255;

struct StarClicked : Event<bool, float> {};

}  // namespace

Event<bool, float>& StarScript::OnStarClicked() { return Runtime::State<StarClicked>(); }

void StarScript::OnCreate() {
  Pressable::Of(Self()).Pressed.Add(*this, [this] { OnStarClicked().Raise(positive, Self().Position().x); });
}

void StarScript::OnSwitchedOn() {
  Self().Get<Image>().SetAlpha(kDimAlpha);
  OnStarClicked().Add(*this, &StarScript::CheckIfActive);
}

void StarScript::CheckIfActive(bool, float x) {
  // With stars at 10, 20 and 30, a press at 20 lights the first two and dims the third, even if it
  // was lit before.
  Self().Get<Image>().SetAlpha(x >= Self().Position().x ? 1 : kDimAlpha);
}

void StarScript::ListFields(Fields& fields) { fields.Optional("positive", positive); }

}  // namespace RateMePlugin
