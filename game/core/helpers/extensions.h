#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"

class Animator;

// Small operations that many games share. Shuffling is Random::Shuffle, and a list of children Object::Children.
namespace Extensions {

// From count - 1 down to 0.
std::vector<int> ToListOfIntegers(int count);

// An empty list gives T's default.
template <class T>
T GetLastAndRemove(std::vector<T>& list) {
  if (list.empty()) return {};
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

template <class T>
T EraseRandomGot(std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("List is empty.");
  const auto place = list.begin() + Random::Int(0, static_cast<int>(list.size()));
  T item = std::move(*place);
  list.erase(place);
  return item;
}

template <NamedEnum E>
E GetRandomEnum() {
  return Random::Pick(EnumValues<E>());
}

// The index that many places on, or back, in a list whose ends meet.
template <class T>
int GetCyclicIndexByDelta(const std::vector<T>& list, int indexOrigin, int deltaIndexes) {
  if (list.empty()) throw std::out_of_range("List is empty.");
  const int count = static_cast<int>(list.size());
  return (indexOrigin + deltaIndexes % count + count) % count;
}

// Appends the T of every descendant, each after those of its own descendants.
template <class T>
void GetComponentsInChildrenRecursively(const Object& parent, std::vector<Handle<T>>& found) {
  for (const Handle<Object>& child : parent.Children()) {
    GetComponentsInChildrenRecursively(*child, found);
    if (const Handle<T> component = child->Find<T>()) found.push_back(component);
  }
}

// The first direct child whose name holds the text; failing that, the same below each child, the last one first.
Handle<Object> FindByNamePartInChildren(const Object& parent, std::string_view nameContains);
// The same for names in lower case; the text must be in lower case already.
Handle<Object> FindByNamePartToLowerInChildren(const Object& parent, std::string_view nameContainsToLower);

// Both add to the order of every sprite in the tree. The second can spare direct children, with all below them.
void ChangeOrder(Object& tree, int delta);
void ChangeOrderRecursively(Object& tree, int delta, const std::vector<Handle<Object>>& ignoreList = {});

// Fades every sprite in the tree, and returns a timer of the same length to attach OnComplete to.
Tween FadeRecursively(Owner& owner, Object& tree, float endValue, float duration, std::optional<float> startValue = {});
// Fades every sprite in the tree, then gives each its alpha back and switches its object: the top one as `active` says,
// and the others on.
void FadeToActiveRecursively(Owner& owner, Object& tree, float endValue, float duration, bool active);

// Leaves a paused tween alone.
void KillIfPlaying(Tween tween, bool complete = false);

// Animator::Length, but 0 for a name that the animator does not know.
float GetCurrentClipLength(const Animator& animator, std::string_view clipName);

// RRGGBB or RRGGBBAA, bare or after "#" or "0x"; throws for anything else.
Color HexToColor(std::string_view hex);

// Throws the object in an arc, as a routine of `owner`; `offset` is added to its start velocity. Where no arc leads
// to the target, such as to one further down, the object is put there at once.
RoutineHandle ProjectileMotion(Owner& owner, Object& object, Vec2 targetPos, Vec2 offset, bool changeScale,
                               Action nextAction = {});

}  // namespace Extensions

namespace MathExtensions {

inline float GetTimeBySpeed(Vec2 start, Vec2 end, float speed) { return glm::distance(start, end) / speed; }

// Clamps; NaN gives `min`, and `max` wins if it is the smaller.
inline float Normalize(float value, float min, float max) { return std::min(value > min ? value : min, max); }
inline int Normalize(int value, int min, int max) { return std::min(std::max(value, min), max); }

}  // namespace MathExtensions
