#include "game/cafe/cafe_guest.h"

#include <array>

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Objects {

namespace {

constexpr float kTimeMultyplayer = 50;
constexpr std::array kLaughs{"Smex 1", "smex 2"};

}  // namespace

void CafeGuest::Call() {
  Self().Child("character").Get<Animator>().SetTrigger("Char_screams");
  Self().Child("spotlight").SetOn(true);
  Self().Get<Collider>().SetEnabled(true);
}

void CafeGuest::StopCalling() {
  Self().Child("spotlight").SetOn(false);
  Self().Get<Collider>().SetEnabled(false);
}

void CafeGuest::FillPatience(float decreaseValue) {
  _patienceAmount = 1;
  _patienceDecValue = decreaseValue;
}

void CafeGuest::DecreesePatience(Object& progressLine) {
  progressLine.SetScale({_patienceAmount, progressLine.Scale().y});
  _patienceAmount = std::max(0.f, _patienceAmount - _patienceDecValue * Frame::Delta() * kTimeMultyplayer);
}

void PlayLaugh() { AudioPlayer::Instance().Play(Random::Pick(kLaughs)); }

void StopLaugh() {
  for (const char* laugh : kLaughs) AudioPlayer::Instance().Stop(laugh);
}

}  // namespace Fendrel::Objects
