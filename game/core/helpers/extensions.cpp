/*
 * Searches object trees, changes the order and alpha of their sprites, and throws objects in an
 * arc. Functions that take time start their tweens or routine on the given Owner and return at
 * once, so follow-up work belongs in a completion callback or in `nextAction`.
 */
#include "game/core/helpers/extensions.h"

#include <cmath>
#include <ranges>

#include "engine/content/content.h"
#include "engine/engine.h"

namespace {

template <class Test>
Handle<Object> FindByName(const Object& parent, const Test& matches) {
  const std::vector<Handle<Object>> children = parent.Children();
  for (const Handle<Object>& child : children) {
    if (matches(child->Name())) return child;
  }
  for (const Handle<Object>& child : children | std::views::reverse) {
    if (const Handle<Object> found = FindByName(*child, matches)) return found;
  }
  return {};
}

Routine Fly(Handle<Object> object, Vec2 target, Vec2 offset, Action nextAction) {
  const Vec2 way = target - object->Position();
  const float gravity = std::abs(Content::EngineSettings().gravity);
  const float angle = std::atan2(way.y, way.x);
  // Aims straight along the line to the target, at the speed whose range on level ground would be
  // way.x. For a way of (4, 4) and gravity 10 the angle is 45 degrees, the speed about 6.3, and
  // without an offset the flight lasts 4 / 4.47, or about 0.9 seconds.
  const float speed = std::sqrt(way.x / (std::sin(2 * angle) / gravity));
  const Vec2 velocity{speed * std::cos(angle) + offset.x, offset.y + way.y + speed * std::sin(angle)};
  const float flightDuration = way.x / velocity.x;

  // A level target to the right makes the speed infinite, and a lower one asks for the root of a
  // negative number. Then the loop is skipped, but `nextAction` still runs.
  const bool hasArc = std::isfinite(flightDuration) && std::isfinite(speed);
  if (!hasArc) object->SetPosition(target);
  for (float elapsed = 0; hasArc && elapsed < flightDuration;) {
    const Vec2 step = Vec2(velocity.x, velocity.y - gravity * elapsed) * Frame::Delta();
    // The matrix carries the object's turn, so the step follows its own axes and a turned object
    // flies a turned arc.
    object->SetPosition(Matrix::Of(object->Position(), object->Turn(), {1, 1}) * step);
    elapsed += Frame::Delta();
    co_await Wait::NextFrame();
    // The object may be gone after the wait; the routine then ends without calling `nextAction`.
    if (!object) co_return;
  }
  if (nextAction) nextAction();
}

}  // namespace

namespace Extensions {

std::vector<int> ToListOfIntegers(int count) {
  std::vector<int> list;
  while (count > 0) list.push_back(--count);
  return list;
}

Handle<Object> FindByNamePartInChildren(const Object& parent, std::string_view nameContains) {
  return FindByName(parent, [&](const std::string& name) { return Text::Contains(name, nameContains); });
}

Handle<Object> FindByNamePartToLowerInChildren(const Object& parent, std::string_view nameContainsToLower) {
  return FindByName(parent,
                    [&](const std::string& name) { return Text::Contains(Text::Lower(name), nameContainsToLower); });
}

void ChangeOrder(Object& tree, int delta) {
  for (const Handle<Sprite>& sprite : tree.AllInTree<Sprite>()) sprite->SetOrder(sprite->Order() + delta);
}

void ChangeOrderRecursively(Object& tree, int delta, const std::vector<Handle<Object>>& ignoreList) {
  for (const Handle<Object>& child : tree.Children()) {
    if (std::ranges::count(ignoreList, child) == 0) ChangeOrder(*child, delta);
  }
  if (const Handle<Sprite> sprite = tree.Find<Sprite>()) sprite->SetOrder(sprite->Order() + delta);
}

Tween FadeRecursively(Owner& owner, Object& tree, float endValue, float duration, std::optional<float> startValue) {
  for (const Handle<Sprite>& sprite : tree.AllInTree<Sprite>()) {
    if (startValue) sprite->SetAlpha(*startValue);
    owner.FadeTo(*sprite, endValue, duration);
  }
  // The separate timer gives the caller one tween to wait on, even if the tree has no sprites.
  return owner.After(duration, Clock::Game, {});
}

void FadeToActiveRecursively(Owner& owner, Object& tree, float endValue, float duration, bool active) {
  for (const Handle<Object>& child : tree.Children()) FadeToActiveRecursively(owner, *child, endValue, duration, true);
  const Handle<Sprite> sprite = tree.Find<Sprite>();
  // Without a sprite there is no fade to complete, so such an object is never switched, not even
  // the top one.
  if (!sprite) return;
  // The alpha is captured as the fade is set up; read on completion, it would be the end value and
  // there would be nothing to restore.
  owner.FadeTo(*sprite, endValue, duration).OnComplete([sprite, active, alpha = sprite->Alpha()] {
    sprite->SetAlpha(alpha);
    sprite->Self().SetOn(active);
  });
}

void KillIfPlaying(Tween tween, bool complete) {
  if (tween.IsPlaying()) complete ? tween.Complete() : tween.Kill();
}

float GetCurrentClipLength(const Animator& animator, std::string_view clipName) {
  // Length is asked only for a name known as a state or a clip.
  return animator.HasState(clipName) || animator.HasClip(clipName) ? animator.Length(clipName) : 0;
}

Color HexToColor(std::string_view hex) {
  const std::optional<Color> color = Color::FromHex(hex.starts_with("0x") ? hex.substr(2) : hex);
  if (!color) throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
  return *color;
}

RoutineHandle ProjectileMotion(Owner& owner, Object& object, Vec2 targetPos, Vec2 offset, bool changeScale,
                               Action nextAction) {
  // This tween runs beside the flight with its own duration, so neither waits for the other.
  if (changeScale) owner.ScaleTo(object, 0.6f, 1.2f).OnComplete([&object] { object.SetScale(0.25f); });
  return owner.Run(Fly(object, targetPos, offset, std::move(nextAction)));
}

}  // namespace Extensions
