/*
 * Flies the button itself to the tray, then lets the tray's own picture of the same word take its
 * place while the button returns. The rack position and draw order are noted at creation for that
 * return.
 */
#include "game/fair/candy/lollipop_button.h"

#include "engine/content/fields.h"
#include "engine/draw/sprite.h"
#include "game/core/sound/audio_player.h"
#include "game/fair/candy/fair_feeding_tray.h"

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kTiltSeconds = 0.25f;
constexpr float kTiltOnTray = 40;
// In front of the rack and the tray.
constexpr int kFlightOrder = 50;

}  // namespace

void LollipopButton::ListFields(Fields& fields) { fields.Required("lollipop", _lollipop); }

void LollipopButton::OnCreate() {
  _home = Self().Position();
  _rackOrder = Self().Get<Sprite>().Order();
}

Tween LollipopButton::MoveToTray(FairFeedingTray& tray) {
  AudioPlayer::Instance().Play("Zvyk zaleta");
  Self().Get<Sprite>().SetOrder(kFlightOrder);
  return StartSequence()
      .Then(MoveTo(*this, tray.LollipopPoint(), kFlightSeconds).Ease(Ease::Linear))
      .Then(TurnTo(*this, kTiltOnTray, kTiltSeconds).Ease(Ease::Linear))
      .ThenCall([this, sweets = Handle(tray.Sweets())] {
        // Return and picture come in one call, so the lollipop seems to stay on the tray.
        ReturnToRack();
        sweets->Show(Word());
      });
}

void LollipopButton::PutBack() {
  // Otherwise a sequence under way would move the button off again and still show its picture on
  // the tray.
  KillTweens();
  ReturnToRack();
}

void LollipopButton::ReturnToRack() {
  Self().SetPosition(_home);
  Self().SetTurn(0);
  Self().Get<Sprite>().SetOrder(_rackOrder);
}
