/*
 * Moves the order tray between its home and the client. Home and full scale are recorded at
 * creation, and SlideBack, HandOver and Reset restore the tray from them.
 */
#include "game/fair/candy/fair_feeding_tray.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace {

constexpr Vec2 kChekingPos{-0.03f, 0.35f};
constexpr float kClientsReach = 1.5f;
constexpr float kTripSeconds = 1;
constexpr float kReturnSeconds = 0.5f;
constexpr float kVanishSeconds = 0.25f;

}  // namespace

void FairFeedingTray::ListFields(Fields& fields) {
  fields.Required("sweets", _sweets);
  fields.Required("lollipopPoint", _lollipopPoint);
}

void FairFeedingTray::OnCreate() {
  _home = Self().Position();
  _fullScale = Self().Scale();
}

Vec2 FairFeedingTray::LollipopPoint() const { return _lollipopPoint->Position(); }

// A drag need not be exact: at (1.0, 0.35) the tray is 1.03 from the checking position, within the
// reach of 1.5.
bool FairFeedingTray::IsAtClient() const { return glm::distance(Self().Position(), kChekingPos) < kClientsReach; }

void FairFeedingTray::Invite(bool inviting) { Self().Get<Animator>().SetFlag("ready", inviting); }

Tween FairFeedingTray::MoveTrayToClient() { return MoveTo(*this, kChekingPos, kTripSeconds); }

Tween FairFeedingTray::SlideBack() { return MoveTo(*this, _home, kReturnSeconds).Ease(Ease::Linear); }

void FairFeedingTray::HandOver() {
  ScaleTo(*this, 0, kVanishSeconds).OnComplete([this] {
    // Clearing and moving wait until the scale is 0, so neither is seen.
    _sweets->Clear();
    Self().SetPosition(_home);
    ScaleTo(*this, _fullScale, kVanishSeconds).Ease(Ease::Linear);
  });
}

void FairFeedingTray::Reset() {
  // A HandOver may be halfway through; its tweens must end first, or they would fight the scale
  // set below.
  KillTweens();
  _sweets->Clear();
  Self().SetScale(_fullScale);
  MoveTo(*this, _home, kReturnSeconds);
}
