/*
 * Moves the lid and keeps its sounds, smoke and dial in step with it. Lift and Lower return the
 * length of their animation, and the callers wait that long before the next step. The steam sound
 * is started at a volume that suits the lid, louder when open, and is stopped by name.
 */
#include "game/forest/barbecue/grill_cap.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/barbecue/skewer.h"

namespace {

constexpr float kRoastSeconds = 4;
constexpr float kSmokeDelay = 0.5f;
constexpr float kDoneAngle = -110;
constexpr float kRewindSeconds = 1;
constexpr char kCreak[] = "dyxovka";
constexpr char kSteam[] = "par v dyxovke";

void Hiss(float volume) { AudioPlayer::Instance().Play(kSteam, 0, volume, true); }

void StopHissing() { AudioPlayer::Instance().Stop(kSteam); }

}  // namespace

void BarbecueGrillCap::ListFields(Fields& fields) {
  fields.Required("mainSmoke", _mainSmoke);
  fields.Required("littleSmoke", _littleSmoke);
  fields.Required("arrow", _arrow);
}

void BarbecueGrillCap::OnCreate() { _capAnimator = Self().Get<Animator>(); }

float BarbecueGrillCap::Open() {
  AudioPlayer::Instance().Play(kCreak, 0, 0.5f);
  Hiss(0.3f);
  return Lift();
}

float BarbecueGrillCap::OpenLoudly() {
  // The hiss waits for the end of the creak, but the returned time covers the lid alone.
  After(AudioPlayer::Instance().Play(kCreak), Clock::Real, [] { Hiss(0.5f); });
  return Lift();
}

void BarbecueGrillCap::Close() { After(Lower(), Clock::Real, StopHissing); }

Routine BarbecueGrillCap::Roast(Handle<BarbecueSkewer> skewer) {
  co_await Wait::Seconds(Lower(), Clock::Real);
  StopHissing();
  Hiss(0.1f);
  skewer->Fry();
  TurnDial();
  co_await Wait::Seconds(kRoastSeconds, Clock::Game);

  After(kSmokeDelay, Clock::Real, [skewer] { skewer->StartSteaming(); });
  // Must come before Open, which starts a hiss of its own at 0.3 in place of the 0.1 under the
  // closed lid.
  StopHissing();
  AudioPlayer::Instance().Play("microwave");
  co_await Wait::Seconds(Open(), Clock::Real);
}

void BarbecueGrillCap::SetTouchable(bool touchable) { Self().Get<Collider>().SetEnabled(touchable); }

float BarbecueGrillCap::Lift() {
  _mainSmoke->Play();
  _capAnimator->PlayState("Grill_open");
  return _capAnimator->Length("Grill_open");
}

float BarbecueGrillCap::Lower() {
  _mainSmoke->Stop();
  _capAnimator->PlayState("Grill_close");
  return _capAnimator->Length("Grill_close");
}

void BarbecueGrillCap::TurnDial() {
  // Measured from where the arrow stands, so it ends at -110 from any start: from 0 it turns by
  // -110 in 4 seconds, then by 110 in 1 second, back to 0. Roast waits only for the first part, so
  // the arrow rewinds while the lid opens.
  const float sweep = kDoneAngle - _arrow->LocalTurn();
  StartSequence()
      .Then(TurnBy(*_arrow, sweep, kRoastSeconds).Ease(Ease::Linear))
      .Then(TurnBy(*_arrow, -sweep, kRewindSeconds))
      .CallAt(kSmokeDelay, [this] { _littleSmoke->Play(); })
      .CallAt(kRoastSeconds, [this] { _littleSmoke->Stop(); });
}
