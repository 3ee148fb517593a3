/*
 * Plays the baking as one coroutine, in which each awaited clip must run out before the next line
 * starts. Cues from the cook's clips, arriving through OnCue, switch the three pizza sprites and
 * the steam during those waits, so the sequence in OvenChain and the cue names have to fit
 * together. CookPizza starts it all, and `Baked` and `Packed` tell the listener when to go on.
 */
#include "game/cafe/pizza/cooker_controller.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

namespace {

constexpr float kPauseBeforeBaking = 1;
constexpr float kQuietDoorVolume = 0.3f;
constexpr char kOvenHum[] = "mik rabotaet";

// Starts a state, and gives the wait for its end.
Wait Perform(Animator& animator, std::string_view state) {
  animator.PlayState(state);
  return Wait::Seconds(animator.Length(state), Clock::Real);
}

}  // namespace

void CookerController::ListFields(Fields& fields) {
  fields.Required("stove", _stove);
  fields.Required("pack", _pack);
  fields.Required("pizzaOnShovel", _pizzaOnShovel);
  fields.Required("pizzaInStove", _pizzaInStove);
  fields.Required("pizzaInPack", _pizzaInPack);
  fields.Required("steam", _steam);
  fields.Required("steanOnStoove", _steanOnStoove);
}

// Only the cues of the cook's own animator are heard, not those of the stove or the box.
void CookerController::OnCreate() { Self().Get<Animator>().Cue.Add(*this, &CookerController::OnCue); }

void CookerController::CookPizza(const PictureRef& pizza) {
  // All three get the same picture, so that switching between them looks like one pizza moving.
  for (const Handle<Sprite>& place : {_pizzaOnShovel, _pizzaInStove, _pizzaInPack}) place->Show(pizza);
  After(kPauseBeforeBaking, Clock::Real, [this] { Run(OvenChain()); });
}

Routine CookerController::OvenChain() {
  Animator& cook = Self().Get<Animator>();
  AudioPlayer& audio = AudioPlayer::Instance();

  co_await Perform(cook, "get_pizza_on_shovel");
  // Mirrors the cook; the second call below turns him back, so the calls have to stay in pairs.
  TurnRound();
  cook.PlayState("cook_with_pizza_idle");
  audio.Play("open_mic", 0, kQuietDoorVolume);
  co_await Perform(*_stove, "stove_open");
  co_await Perform(cook, "pizza_to_oven");
  audio.Play("mik zak");
  co_await Perform(*_stove, "stove_close");

  // Stopped by the same name once the pizza is done.
  audio.Play(kOvenHum, 0, 1, true);
  co_await Perform(*_stove, "cocking_pizza");
  _steanOnStoove->Play();
  audio.Stop(kOvenHum);
  audio.Play("microwave");

  audio.Play("open_mic");
  co_await Perform(*_stove, "stove_open");
  co_await Perform(cook, "pizza_from_oven");
  Baked.Raise();
  // Not awaited: the stove closes while the box opens.
  _stove->PlayState("stove_close");
  audio.Play("mik zak");

  co_await Perform(*_pack, "open_pack");
  co_await Perform(cook, "pizza_to_pack");
  _steam->Stop();
  TurnRound();
  cook.PlayState("hide_shovel");
  co_await Perform(*_pack, "close_pack");
  Packed.Raise();
}

void CookerController::TurnRound() { Self().SetScale(Self().Scale() * Vec2(-1, 1)); }

void CookerController::OnCue(const std::string& name) {
  if (name == "ActivatePizzaInsStove") ActivatePizzaInsStove();
  if (name == "DectivatePizzaInsStove") DectivatePizzaInsStove();
  if (name == "ActivatePizzInPack") ActivatePizzInPack();
  if (name == "DeactivatePizzaInStove") DeactivatePizzaInStove();
}

void CookerController::ActivatePizzaInsStove() {
  _pizzaOnShovel->SetEnabled(false);
  _pizzaInStove->Self().SetOn(true);
}

void CookerController::DectivatePizzaInsStove() {
  _pizzaInStove->Self().SetOn(false);
  _steanOnStoove->Stop();
  _pizzaOnShovel->SetEnabled(true);
  _steam->Play();
}

void CookerController::ActivatePizzInPack() {
  _pizzaOnShovel->SetEnabled(false);
  _steam->Self().SetOn(false);
  _pizzaInPack->Self().SetOn(true);
}

// Acts on the sprite in the box, whatever the name says.
void CookerController::DeactivatePizzaInStove() { _pizzaInPack->Self().SetOn(false); }

}  // namespace Fendrel::Controllers
