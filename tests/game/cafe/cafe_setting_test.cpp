/*
 * Runs two cafe services in one small hand-written scene: settings that outlive a change of scene,
 * and hints that scale an object and move a hand. The fixture opens the scene before each test,
 * and the expected positions and scales depend on the sum of the waits before them, so changing
 * one wait shifts those that follow.
 */
#include "game/cafe/cafe_setting.h"

#include "game/cafe/tutorial_controller.h"
#include "game/core/camera/camera_helper.h"
#include "tests/support/game_test.h"

namespace {

using Fendrel::Settings::CafeSetting;
using Fendrel::Tutorials::TutorialController;

class CafeShared : public GameTest {
 protected:
  CafeShared() {
    OpenScene(R"(
      - {name: CafeSetting, template: cafe/cafe_setting}
      - {name: Camera, Camera: {}}
      - {name: hints, TutorialController: {}}
      - {name: cake}
      - name: Canvas
        Canvas: {}
        children:
          - {name: leave, UiRect: {size: 200}, Image: {}, GoToSceneButtonExtention: {target: CafeFeeding}}
    )");
  }
};

TEST_F(CafeShared, TheFirstSettingsOutliveTheirSceneAndTheButtonForgetsThePizzaGame) {
  const Handle<CafeSetting> first = CafeSetting::Instance();
  first->pizzaName = "cheese";
  first->coutServicedClients = 2;
  first->clientPos = {1, 2};
  Wait(1);
  Tap("leave");
  ASSERT_TRUE(WaitUntil([this] { return SceneName() == "CafeFeeding"; }));
  Step();
  EXPECT_THAT(World::All<CafeSetting>(), testing::ElementsAre(first));
  EXPECT_EQ(first->pizzaName, "NONE");
  EXPECT_EQ(first->coutServicedClients, 0);
  EXPECT_EQ(first->clientPos, Vec2(1, 2));

  Open("MainMenu");
  EXPECT_TRUE(Camera::Main().Self().Find<CameraHelper>());
}

TEST_F(CafeShared, APulseSwingsUntilItIsStoppedAndTheHandGlidesOnce) {
  TutorialController& hints = TutorialController::Instance();
  Object& cake = World::Get("cake");
  hints.ScaleTargetObject(cake, 2, 0.5f, 1);
  hints.MoveHand({0, 0}, {9, 0});
  Wait(0.5f);
  EXPECT_NEAR(World::Get("handTutorial").Position().x, 5, 0.2f);
  Wait(0.5f);
  EXPECT_FALSE(World::Get("handTutorial").IsOn());
  EXPECT_NEAR(cake.Scale().x, 2, 0.05f);
  Wait(1);
  EXPECT_NEAR(cake.Scale().x, 0.5f, 0.1f);
  // This stops 2.5 s in, halfway through a swing, so the exact 0.5 below shows that stopping sets
  // the lower scale and does not freeze the cake where it was.
  Wait(0.5f);
  hints.StopScaling();
  Wait(0.5f);
  EXPECT_EQ(cake.Scale(), Vec2(0.5f));
}

}  // namespace
