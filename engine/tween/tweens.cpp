#include <algorithm>

#include "engine/runtime.h"
#include "engine/tween/tween_state.h"

namespace {

// In the order they were made, the members of sequences among them.
struct TweenList : std::vector<std::unique_ptr<TweenState>> {};

TweenList& All() { return Runtime::State<TweenList>(); }

// Visits the living ones. One that a visit makes is left for the next time.
template <class Visit>
void ForEach(Visit visit) {
  TweenList& all = All();
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    if (all[i]->IsAlive()) visit(*all[i]);
  }
}

void FreeEnded() {
  // Freed only once the list is whole again: what a callback has captured may kill tweens as it goes.
  TweenList ended;
  for (auto& tween : All()) {
    if (!tween->IsAlive()) ended.push_back(std::move(tween));
  }
  if (!ended.empty()) std::erase(All(), nullptr);
}

}  // namespace

TweenState& TweenState::Start(std::unique_ptr<TweenState> state) { return *All().emplace_back(std::move(state)); }

void TweenState::KillOwnedBy(const Tracked& owner) {
  for (const auto& tween : All()) {
    if (tween->IsOwnedBy(owner)) tween->Kill();
  }
}

void Tweens::KillOn(const Tracked& target) {
  ForEach([&](TweenState& tween) {
    if (tween.Changes(target)) tween.Kill();
  });
}

void Tweens::CompleteOn(const Tracked& target) {
  ForEach([&](TweenState& tween) {
    if (tween.Changes(target)) tween.Complete();
  });
}

bool Tweens::AnyOn(const Tracked& target) {
  return std::ranges::any_of(
      All(), [&](const auto& tween) { return tween->Changes(target) && tween->IsAlive() && !tween->IsFinished(); });
}

std::vector<Tween> Tweens::PauseAll() {
  std::vector<Tween> paused;
  ForEach([&](TweenState& tween) {
    if (!tween.IsInSequence()) paused.emplace_back(tween).Pause();
  });
  return paused;
}

int Tweens::Count() {
  int count = 0;
  ForEach([&](const TweenState& tween) { count += tween.IsInSequence() ? 0 : 1; });
  return count;
}

void Tweens::Update() {
  FreeEnded();
  const float game = Frame::Delta(Clock::Game);
  const float real = Frame::Delta(Clock::Real);
  ForEach([&](TweenState& tween) {
    if (!tween.IsInSequence() && !tween.IsPaused()) tween.Advance(tween.settings.clock == Clock::Game ? game : real);
  });
}

void Tweens::Clear() {
  TweenList ended;
  ended.swap(All());
}
