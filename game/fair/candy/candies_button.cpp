/*
 * Plays the pouring of candies into a cup, which then vanishes as its sweets appear on the tray.
 * OnCreate notes where cup and heap belong, and both the end of the sequence and PutBack restore
 * them from there.
 */
#include "game/fair/candy/candies_button.h"

#include "engine/content/fields.h"
#include "engine/draw/particles.h"
#include "game/core/sound/audio_player.h"
#include "game/fair/candy/fair_feeding_tray.h"

namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kHeapRise = 0.57f;
// The next cup comes up from under the counter.
constexpr Vec2 kSpareCupOffset{0, -1.5f};

}  // namespace

void CandiesButton::ListFields(Fields& fields) {
  fields.Required("candies", _candies);
  fields.Required("cup", _cup);
  fields.Required("heap", _heap);
  fields.Required("stream", _stream);
}

void CandiesButton::OnCreate() {
  _cupHome = _cup->Position();
  _heapHome = _heap->LocalPosition();
}

Tween CandiesButton::MoveToTray(FairFeedingTray& tray) {
  _stream->Play();
  AudioPlayer::Instance().Play("Nasipayt kofetu");
  // Five steps of half a second make 2.5 seconds, and the sweets show after 1.5. The callback
  // holds a handle to them, not the `tray` reference, as it runs long after this method returns.
  return StartSequence()
      .ThenWait(kStepSeconds)
      .ThenCall([this] { _stream->Stop(); })
      .Then(MoveLocalYTo(*_heap, _heapHome.y + kHeapRise, kStepSeconds).Ease(Ease::Linear))
      .Then(ScaleTo(*_cup, 0, kStepSeconds).Ease(Ease::Linear))
      .ThenCall([this, sweets = Handle(tray.Sweets())] {
        AudioPlayer::Instance().Play("Zvyk zaleta");
        sweets->Show(Word());
      })
      .ThenWait(kStepSeconds)
      .ThenCall([this] { PlaceEmptyCup(_cupHome + kSpareCupOffset); })
      .Then(MoveTo(*_cup, _cupHome, kStepSeconds).Ease(Ease::Linear))
      .Clock(Clock::Real);
}

void CandiesButton::PutBack() {
  // Killed first, or the sequence would go on moving the cup. Its call that stops the stream may
  // die with it, hence the Stop below.
  KillTweens();
  _stream->Stop();
  PlaceEmptyCup(_cupHome);
}

void CandiesButton::PlaceEmptyCup(Vec2 position) {
  _heap->SetLocalPosition(_heapHome);
  // Undoes the shrinking to 0.
  _cup->SetScale(1);
  _cup->SetPosition(position);
}
