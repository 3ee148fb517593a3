/*
 * Checks the controls that are shared by many scenes: where the back button leads, how long hiding
 * it lasts, whether the timer keeps clear of its neighbours, and whether each scene has a single
 * hint pointer. Scenes are opened one after another within a test, because the controls must
 * neither multiply nor keep their hidden state. Places are compared as rectangles on the screen.
 */
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"
#include "game/core/hud/back_button_controller.h"
#include "game/core/hud/helper_controller.h"
#include "tests/game/core/hud_test.h"

namespace {

using BackButtonTest = HudTest;

// Carries the object's own area through its transform into screen coordinates. The result holds
// for the current display size only, so it is computed again after each resize.
Rect OnScreen(std::string_view path) {
  const Object& object = World::Get(path);
  return Interface::ToScreen(object) * Interface::AreaOf(object);
}

TEST_F(BackButtonTest, LeadsFromAGameToTheMapAndFromThereHome) {
  Open("CafeCooking");
  EXPECT_EQ(OnScreen("BackButton"), (Rect{{1150, 10}, {1270, 130}}));
  Tap("BackButton");
  ASSERT_TRUE(WaitForScene("LevelSelection"));
  EXPECT_EQ(OnScreen("BackButton"), (Rect{{1150, 590}, {1270, 710}}));
  Wait(1);
  Tap("BackButton");
  ASSERT_TRUE(WaitForScene("MainMenu"));
  // The main menu keeps the button but switches it off, and three scenes later there is still only
  // one controller.
  EXPECT_FALSE(World::Get("BackButton").IsActive());
  EXPECT_EQ(World::All<BackButtonController>().size(), 1);
}

TEST_F(BackButtonTest, AHiddenOneTakesNoPressUntilTheNextScene) {
  Open("FairFind");
  BackButtonController::Instance()->Hide();
  Tap("BackButton");
  EXPECT_FALSE(GameProbe::IsLoading());
  // Nothing shows the button again explicitly; opening a scene has to do it.
  Open("Jukebox");
  Tap("BackButton");
  EXPECT_TRUE(WaitForScene("LevelSelection"));
}

TEST_F(BackButtonTest, TheTimerClearsItAndTheWalletOnEveryScreen) {
  OpenGame("FairCooking");
  // The shapes run from 5:4 to 21:9, since the corners move closer together on narrow screens.
  for (const glm::ivec2 size : {glm::ivec2(1280, 1024), {1024, 768}, {1280, 800}, {1920, 1080}, {2520, 1080}}) {
    Display::Resize(size);
    const Rect screen{{0, 0}, Display::Size()};
    for (const Vec2 place : {Vec2(-550, -100), {-360, -10}, {367, -11}}) {
      SCOPED_TRACE(fmt::format("at {} on {}x{}", place.x, size.x, size.y));
      Timer().ActivateTimer(place);
      const Rect timer = OnScreen("TimeController/Timer");
      // With both opposite corners inside, the whole rectangle is.
      EXPECT_TRUE(screen.Contains(timer.min) && screen.Contains(timer.max));
      for (const char* other : {"BackButton", "MoneyController/Wallet", "MoneyController/Wallet/Icon"}) {
        EXPECT_FALSE(timer.Overlaps(OnScreen(other))) << other;
      }
    }
    // This place parks the timer entirely off the screen.
    Timer().ActivateTimer({0, 115});
    EXPECT_FALSE(OnScreen("TimeController/Timer").Overlaps(screen));
  }
}

using HintPointerTest = HudTest;

TEST_F(HintPointerTest, EverySceneHasOneHiddenPointer) {
  // Counts by name among all objects, so a pointer that is switched off is included. Hiding twice
  // must not add a second one.
  const auto pointers = [] {
    return std::ranges::count_if(World::Objects(), [](auto each) { return each->Name() == "HelperPrefab"; });
  };
  Open("ForestSorter");
  HelperController::Hide();
  HelperController::Hide();
  EXPECT_EQ(pointers(), 1);
  Open("LevelSelection");
  EXPECT_EQ(pointers(), 1);
  EXPECT_FALSE(World::Get("HelperPrefab").IsOn());
}

}  // namespace
