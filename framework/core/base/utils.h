#pragma once

#include <fmt/format.h>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/system/application.h"
#include "framework/core/base/catched_exception.h"

namespace Mirel::Utils {

template <class T>
void ShuffleThis(std::vector<T>& list) {
  Random::Shuffle(list);
}

// Returns the shuffled list; with `create_copy` the given one keeps its order.
template <class T>
std::vector<T> Shuffle(std::vector<T>& list, bool create_copy) {
  std::vector<T> shuffled = list;
  ShuffleThis(shuffled);
  if (!create_copy) list = shuffled;
  return shuffled;
}

// The member with this name, in any letter case, or with this number.
template <NamedEnum E>
E ToEnum(std::string_view value, E defaultValue) {
  const std::string name = Text::Lower(value);
  const std::optional<int> number = Text::ParseInt(value);
  for (const E member : EnumValues<E>()) {
    if (Text::Lower(EnumName(member)) == name || number == static_cast<int>(member)) return member;
  }
  return defaultValue;
}

template <NamedEnum E>
void Add(std::set<std::string>& list, E value) {
  list.insert(EnumName(value));
}

// Stores this moment as a time stamp, and asks for a save.
void SetCurrentTimeToPref(std::string_view prefKey);
// Whether more than this has passed since the stored time stamp; `defVal` if there is no readable one.
bool HasTimePassed(std::string_view prefKey, int days, bool defVal);
bool HasTimePassed(std::string_view prefKey, std::chrono::seconds delay, bool defVal);

// A stored number, or `fallback`. Only a damaged file holds a value of another type, so that one is logged.
int StoredInt(std::string_view prefKey, int fallback = 0);
float StoredFloat(std::string_view prefKey, float fallback = 0);

// The speed that covers the distance in `duration`; 0 if that is 0.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vec2 current, Vec2 target, float duration);

// The length, then a numbered line for each element.
template <class T>
std::string ConvertToString(const std::vector<T>& arr) {
  std::string text = fmt::format("Length = {}\n", arr.size());
  for (std::size_t i = 0; i < arr.size(); ++i) text += fmt::format("{}:\t{}\n", i, arr[i]);
  return text;
}

// Drops every numeric character reference. One that never ends is left as it is.
std::string UnencodeHtml(std::string_view str);

inline Platform GetTargetPlatform() { return Application::RunsOn(); }

// A type's name without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace Mirel::Utils
