/*
 * Runs the Robot against a small staged scene and then a real game. The fixture's OpenTable adds
 * the Token component, opens the scene and waits a second. kCarrier supplies the robot's move for
 * the scene "Test": dragging the token to the goal. Token records its press times, from which the
 * pace is read.
 */
#include "tests/robots/robot.h"

#include "game/core/hud/money_controller.h"
#include "game/core/progress/age_controller.h"
#include "tests/support/game_test.h"

namespace {

// Follows the pointer while it is pressed.
struct Token : Component {
  void OnPress() override { pressTimes.push_back(Frame::Now(Clock::Real)); }
  void OnDrag() override { Self().SetPosition(Pointer::WorldPosition()); }

  std::vector<float> pressTimes;
};

const RobotFor kCarrier({"Test"}, [](Robot& robot) { robot.Drag(World::Find("token"), World::Find("goal")); });

class RobotTest : public GameTest {
 protected:
  // The lid is nearer the camera and spans x from -5.3 to -3.3. The token reaches to -3, so a
  // sliver stays free to touch, while buried ends at -3.8 and is wholly covered.
  Token& OpenTable() {
    options.components.Add<Token>();
    OpenScene(R"(
- {name: camera, depth: -10, Camera: }
- {name: token, at: [-4, 0], CircleCollider: {radius: 1}, Token: }
- {name: lid, at: [-4.3, 0], depth: -1, CircleCollider: {radius: 1}}
- {name: buried, at: [-4.3, 0], CircleCollider: {radius: 0.5}}
- {name: faded, Sprite: {picture: props/art/coin, alpha: 0}}
- {name: away, at: [20, 0], Sprite: {picture: props/art/coin}, CircleCollider: }
- {name: goal, at: [3, 2], Sprite: {picture: props/art/coin}})");
    Wait(1);
    return *World::Find<Token>();
  }
};

TEST_F(RobotTest, ItSeesAndReachesOnlyWhatAPlayerCould) {
  OpenTable();

  EXPECT_THAT(Sight::AllShown(Sight::Showing("coin")), testing::ElementsAre(World::Find("goal")));
  EXPECT_TRUE(Sight::IsTouchable(World::Find("token")));
  EXPECT_FALSE(Sight::IsTouchable(World::Find("buried")));
  EXPECT_FALSE(Sight::IsTouchable(World::Find("away")));
}

TEST_F(RobotTest, ItTakesOverFromAHeldFingerKeepsItsPaceAndStopsOnTime) {
  const Token& token = OpenTable();
  Down({5, 5}, 3);
  const float start = Time();

  EXPECT_FALSE(Robot(*this, Robot::kChildsPace).Play(4.2f));
  EXPECT_NEAR(Time() - start, 4.2, 0.001);
  EXPECT_LT(glm::distance(token.Self().Position(), Vec2(3, 2)), 0.01f);
  // Presses about 2 seconds apart fit three times into 4.2 seconds, the third just before the end.
  ASSERT_EQ(token.pressTimes.size(), 3u);
  EXPECT_NEAR(token.pressTimes[1] - token.pressTimes[0], 2, 0.02);
  Step();
  EXPECT_FALSE(Pointer::IsDown());
}

TEST_F(RobotTest, ItPlaysAGameThroughItsCoinsAndPopUpToTheMap) {
  WriteContent("LevelSelection.scene.yaml", "- {name: camera, Camera: }");
  Open("CircusYard");
  AgeController::SetAge(Age::AGE_FIVE_PLUS);
  int coins = 0;
  // The handler is tied to the persistent scene because the game's own scene gives way to the map
  // during play.
  MoneyController::Instance().OnCoinsReceived.Add(World::PersistentScene(), [&](int amount) { coins += amount; });

  EXPECT_TRUE(Robot(*this, Robot::kChildsPace).Play(60));
  EXPECT_EQ(GameProbe::Stars(), 3);
  EXPECT_EQ(coins, 6);
}

}  // namespace
