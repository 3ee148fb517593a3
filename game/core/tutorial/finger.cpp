/*
 * Shows, hides and animates a tutorial's hand, and tracks whether it is in use. The enum form of
 * SetAnimation turns its values into clip names and hands them to the text form.
 */
#include "game/core/tutorial/finger.h"

#include "engine/engine.h"

namespace Mirel_Tutorials {

void Finger::ListFields(Fields& fields) { fields.Required("skeleton", _skeleton); }

void Finger::Release() {
  _avaliable = true;
  Self().SetTurn(0);
  Hide();
}

void Finger::Show() { Self().SetOn(true); }
void Finger::Hide() { Self().SetOn(false); }
void Finger::Pause() { _skeleton->SetSpeed(0); }
void Finger::Resume() { _skeleton->SetSpeed(1); }

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
  // None stands for no second clip and becomes an empty name, which the text form checks for.
  SetAnimation(EnumName(anim), anim2 == FingerAnimations::None ? "" : EnumName(anim2), loop);
}

void Finger::SetAnimation(std::string_view anim, std::string_view anim2, bool loop) {
  if (!_skeleton) return Log::Info("SetAnimation: Anim is null");
  if (anim.empty()) return;
  // The first clip loops only if nothing follows, since an endless clip would keep the queued one
  // waiting. Tap_Down, Tap and true play Tap_Down once and then loop Tap.
  _skeleton->SetTrack(anim, loop && anim2.empty());
  if (!anim2.empty()) _skeleton->QueueTrack(anim2, loop);
}

float Finger::AnimLength(FingerAnimations anim) const { return _skeleton->Length(EnumName(anim)); }

}  // namespace Mirel_Tutorials
