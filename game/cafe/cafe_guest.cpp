/*
 * Switches a guest's call on and off, spotlight and collider together, and uses up its patience
 * frame by frame.
 */
#include "game/cafe/cafe_guest.h"

#include "engine/engine.h"

namespace Fendrel::Objects {

void CafeGuest::Call() {
  Self().Child("character").Get<Animator>().SetTrigger("Char_screams");
  Self().Child("spotlight").SetOn(true);
  Self().Get<Collider>().SetEnabled(true);
}

void CafeGuest::StopCalling() {
  Self().Child("spotlight").SetOn(false);
  Self().Get<Collider>().SetEnabled(false);
}

void CafeGuest::DecreesePatience(Object& progressLine) {
  // Drawn first, so the line shows the amount before this frame's share is taken.
  _patience.UpdatePatience(progressLine);
  _patience.DecreesePatience();
}

}  // namespace Fendrel::Objects
