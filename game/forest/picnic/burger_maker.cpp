/*
 * Opens the lid, lifts the burger out and flies it to its place, while a timer shuts the lid
 * again. The burger's moves belong to the burger and the timer to this maker, so stopping the one
 * leaves the other running.
 */
#include "game/forest/picnic/burger_maker.h"

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kLidClosed = 67;
constexpr float kLidOpen = 140;
constexpr float kLidSeconds = 0.5f;
constexpr Vec2 kRise{0, 0.8f};
constexpr float kRiseSeconds = 0.3f;

}  // namespace

void BurgerMaker::Send(ForestFeedingItem& burger, const Object& place, float flightTime, Action land) {
  AudioPlayer::Instance().Play("korzina otkrivaetsa", 0, 0.5f);
  TurnLid(kLidOpen);
  // Timed apart from the burger, which may be called back on its way.
  After(kLidSeconds + kRiseSeconds + flightTime, Clock::Game, [this] {
    // For a flight of 0.4 seconds this runs after 0.5 + 0.3 + 0.4 = 1.2 seconds, as long as the
    // burger's own sequence takes.
    Self().Get<Collider>().SetEnabled(true);
    TurnLid(kLidClosed);
  });

  burger.Self().SetOn(true);
  burger.StartSequence()
      .ThenWait(kLidSeconds)
      .Then(burger.MoveTo(burger, burger.Self().Position() + kRise, kRiseSeconds).Ease(Ease::Linear))
      .ThenCall([&burger, index = place.SiblingIndex()] { burger.SetFoodSortingOrder(index); })
      .Then(burger.MoveTo(burger, place.Position(), flightTime).Ease(Ease::Linear))
      .OnComplete(std::move(land));
}

void BurgerMaker::TurnLid(float degrees) {
  Object& lid = Self().Parent()->Child(Self().Name() + "cap");
  // Ends a turn still under way, so that two turns do not pull at the lid together.
  _lidTurn.Kill();
  // A mirrored lid opens the other way.
  _lidTurn = TurnLocalTo(lid, std::copysign(degrees, lid.Scale().x), kLidSeconds);
}
