/*
 * Keeps the chosen age group in memory and in the preferences, and masks it in scenes that ignore
 * age. GetAge checks the current scene first and only then reads the choice, while SetAge updates
 * memory, preferences and listeners in that order. The mask applies on reading alone, so an age
 * chosen in a listed scene is kept and counts in the next scene that is not listed.
 */
#include "game/core/progress/age_controller.h"

#include <algorithm>
#include <array>

#include "engine/runtime.h"
#include "engine/system/preferences.h"
#include "framework/core/base/logger.h"
#include "framework/core/services/next_frame_call.h"
#include "game/core/scene/prototype_helpers.h"

namespace AgeController {
namespace {

using enum Mirel::Scenes;

constexpr std::string_view kAgeKey = "age_rating";
constexpr std::array kScenesWithoutAge{MainMenu,       LevelCompleted, Jukebox,  InitScene,  NewAdsDemo,  RateMeScene,
                                       LevelSelection, BeachFind,      FairFind, ForestFind, CafeFeeding, BeachSorter};

struct Choice {
  Age age = static_cast<Age>(Preferences::GetInt(kAgeKey, static_cast<int>(Age::AGE_TWO_PLUS)));
  Event<Age> changed;
};

// A scene that Mirel::Scenes does not name comes back as None, which is not in the list, so the
// stored age counts there.
bool SceneIgnoresAge() {
  return std::ranges::find(kScenesWithoutAge, PrototypeHelpers::GetCurrentScene()) != kScenesWithoutAge.end();
}

}  // namespace

Age GetAge() { return SceneIgnoresAge() ? Age::AGE_NO_RATING : Runtime::State<Choice>().age; }

void SetAge(Age age) {
  if (SceneIgnoresAge()) Logger::Warning("Age for this scene was changed by it's still overrided in list.");
  // A number without a name, such as 7 cast to Age, stops here, before memory or preferences
  // change.
  if (EnumName(age).empty()) {
    Logger::Error(fmt::format("Chosen age [value equals = {}] is not defined in enum list.", static_cast<int>(age)));
    return;
  }
  Runtime::State<Choice>().age = age;
  Preferences::SetInt(kAgeKey, static_cast<int>(age));
  Mirel::NextFrameCall::SavePrefs();
  // Handlers receive the real choice even in a listed scene, where GetAge would answer
  // AGE_NO_RATING.
  OnAgeChangedEvent().Raise(age);
}

Event<Age>& OnAgeChangedEvent() { return Runtime::State<Choice>().changed; }

void AddPreferenceRules(PreferenceRules& rules) {
  rules.Whole(std::string(kAgeKey), static_cast<int>(Age::AGE_TWO_PLUS), static_cast<int>(Age::AGE_NO_RATING));
}

}  // namespace AgeController
