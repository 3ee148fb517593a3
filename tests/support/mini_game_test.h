#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "game/core/progress/age_controller.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/robots/sight.h"
#include "tests/support/game_test.h"

// The ways into a mini-game and out of it. A game is named by the scene that it starts in.
class MiniGameTest : public GameTest {
 protected:
  // Both start afresh, as a child who has finished every game before this one, and return whether they arrived.
  [[nodiscard]] bool StartOnTheMap(std::string_view scene, Age age) {
    StartWithPreferences(Journey::UnlockedUpTo(scene));
    return Journey::ChooseAge(*this, age);
  }
  [[nodiscard]] bool EnterFromTheMap(std::string_view scene, Age age) {
    return StartOnTheMap(scene, age) && Journey::Enter(*this, scene);
  }
  // Starts afresh, and spares the menu and the map.
  void OpenAtAge(std::string_view scene, Age age) {
    StartWithPreferences(fmt::format(R"({{"age_rating": {}}})", static_cast<int>(age)));
    Open(scene);
  }

  void PlayUntil(const std::function<bool()>& done) { ASSERT_TRUE(Robot(*this).PlayUntil(done, 200)); }
  void PlayToTheMap() { ASSERT_TRUE(Robot(*this).Play(300)); }
  // Touches nothing, and unlike WaitForScene does not wait out the transition.
  [[nodiscard]] bool ReachesTheMap(float limit = 30) {
    return WaitUntil([this] { return SceneName() == "LevelSelection"; }, limit);
  }

  int TimesPlayed(std::string_view sound) const { return static_cast<int>(std::ranges::count(Sounds(), sound)); }
  static std::vector<Handle<Object>> Fingers() { return Sight::AllShown(Sight::Named("FingerPrefab")); }
};
