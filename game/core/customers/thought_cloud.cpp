/*
 * Grows the puffs one after another from the last child to the first, and fades them from the
 * first to the last. Both directions work from the full scales recorded in OnCreate.
 */
#include "game/core/customers/thought_cloud.h"

#include <array>
#include <ranges>

#include "engine/draw/sprite.h"
#include "engine/scene/object.h"

namespace {

constexpr float kShrunk = 1.f / 3;
constexpr float kPauseBeforeHiding = 1.2f;

struct Vanishing {
  float fadeSeconds;
  float shrinkSeconds;
};
constexpr auto kVanishings = std::to_array<Vanishing>({{0.35f, 0.3f}, {0.18f, 0.18f}, {0.1f, 0.1f}});

}  // namespace

void ThoughtCloud::OnCreate() {
  // Read before Show shrinks anything, and looked up by sibling index later, so the children must
  // keep their order.
  for (const Handle<Object>& puff : Self().Children()) _fullScales.push_back(puff->Scale());
  Self().SetOn(false);
}

Vec2 ThoughtCloud::FullScale(const Object& puff) const { return _fullScales.at(puff.SiblingIndex()); }

void ThoughtCloud::Show(float secondsEach) {
  // Stops a pending Hide or a running Vanish, which would work against the growing.
  KillTweens();
  Self().SetOn(true);
  Sequence growing = StartSequence();
  const std::vector<Handle<Object>> puffs = Self().Children();
  for (const Handle<Object>& puff : puffs | std::views::reverse) {
    Sprite& sprite = puff->Get<Sprite>();
    sprite.SetAlpha(0);
    puff->SetScale(FullScale(*puff) * kShrunk);
    // Fade and growth of a puff run together, and the next puff waits for them.
    growing.Then(FadeTo(sprite, 1, secondsEach)).With(ScaleTo(*puff, FullScale(*puff), secondsEach));
  }
}

void ThoughtCloud::Hide(Clock pauseClock) {
  After(kPauseBeforeHiding, pauseClock, [this] { Vanish(); });
}

void ThoughtCloud::Vanish() {
  Sequence vanishing = StartSequence();
  for (const Handle<Object>& puff : Self().Children()) {
    // One entry per child, so a fourth child would make at() throw. The three steps last 0.35 +
    // 0.18 + 0.1 = 0.63 seconds.
    const auto [fadeSeconds, shrinkSeconds] = kVanishings.at(puff->SiblingIndex());
    vanishing.Then(FadeTo(puff->Get<Sprite>(), 0, fadeSeconds))
        .With(ScaleTo(*puff, FullScale(*puff) * kShrunk, shrinkSeconds));
  }
}
