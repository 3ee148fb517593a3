#pragma once

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/system/preference_rules.h"

// The preferences hold its number.
BOOST_DEFINE_ENUM_CLASS(Age, AGE_TWO_PLUS, AGE_FIVE_PLUS, AGE_NO_RATING)

// The chosen age group: the younger children tap, the older ones drag.
namespace AgeController {

// AGE_NO_RATING in the menus, and in the games that are the same for every age.
Age GetAge();
inline bool IsAge(Age age) { return GetAge() == age; }

// Saves the choice. A value that is no Age is refused.
void SetAge(Age age);
Event<Age>& OnAgeChangedEvent();

// A stored number that is no Age is damage.
void AddPreferenceRules(PreferenceRules& rules);

}  // namespace AgeController
