/*
 * Moves a body to its goal in three layers: WalkSilently makes the move at an even speed, Walk
 * adds footsteps, and Arrive adds chatter with its own animation state. The upper two wrap the
 * caller's `arrived`, so that what they began is stopped before control passes on.
 */
#include "game/forest/forest_walk.h"

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr std::array kChatter{"Random 1", "Random 2", "Random 3", "Random 4"};
constexpr char kFootsteps[] = "shagi trava";
constexpr float kFootstepsVolume = 0.1f;

}  // namespace

void ForestWalk::Arrive(Owner& walker, Object& body, Animator& animator, Vec2 goal, Action arrived) {
  animator.PlayState("walk_talk_foot");
  Tween chatter = walker.After(AudioPlayer::Instance().Play(Random::Pick(kChatter)), Clock::Real,
                               [animator = Handle<Animator>(animator)] { animator->PlayState("walk_foot"); });
  Walk(walker, body, goal, [chatter, arrived = std::move(arrived)]() mutable {
    // If the way ends before the chatter does, the pending switch to "walk_foot" must go, or it
    // could replace a state set by `arrived`.
    chatter.Kill();
    arrived();
  });
}

void ForestWalk::Walk(Owner& walker, Object& body, Vec2 goal, Action arrived) {
  AudioPlayer::Instance().Play(kFootsteps, 0, kFootstepsVolume, true);
  WalkSilently(walker, body, goal, [arrived = std::move(arrived)] {
    AudioPlayer::Instance().Stop(kFootsteps);
    if (arrived) arrived();
  });
}

void ForestWalk::WalkSilently(Owner& walker, Object& body, Vec2 goal, Action arrived) {
  walker.MoveTo(body, goal, MathExtensions::GetTimeBySpeed(body.Position(), goal, kSpeed))
      .Ease(Ease::Linear)
      .OnComplete(std::move(arrived));
}
