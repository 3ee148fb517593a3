/*
 * Lets a test open a scene, put the game HUD into it and read the wallet, timer and coins, without
 * loading the real menu or mini-games.
 */
#pragma once

#include "game/core/hud/coin.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/pop_up_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/core/progress/coins_controller.h"
#include "game/core/progress/data_controller.h"
#include "tests/support/mini_game_test.h"

// The game with its menus and mini-games swapped for bare scenes, in which a test plays the controller.
class HudTest : public MiniGameTest {
 protected:
  HudTest() {
    for (const Mirel::Scenes scene : EnumValues<Mirel::Scenes>()) {
      // Relies on the order of the enum: scenes before Jukebox keep their own content, except
      // MainMenu, while Jukebox and those after it are replaced.
      if (scene < Mirel::Scenes::Jukebox && scene != Mirel::Scenes::MainMenu) continue;
      WriteContent(EnumName(scene) + ".scene.yaml", R"(
- {name: Main Camera, depth: -10, Camera: {size: 5}}
- {name: Back, template: core/hud/back_button}
)");
    }
  }

  // The scene has to be open before the controller object is created, so that the object belongs
  // to it.
  GameHud& OpenGame(std::string_view scene, const GameHud::Setup& setup = {}) {
    Open(scene);
    return GameHud::Open(World::Create("Controller"), setup);
  }

  // The seconds until it holds.
  float TimeUntil(const std::function<bool()>& holds) {
    // After 100 seconds without success this records a failure but still returns the time spent,
    // and the test goes on.
    const float start = Time();
    EXPECT_TRUE(WaitUntil(holds, 100));
    return Time() - start;
  }

  static MoneyController& Wallet() { return MoneyController::Instance(); }
  static TimeController& Timer() { return TimeController::Instance(); }
  static int Coins() { return CoinsController::GetCoins(); }
};
