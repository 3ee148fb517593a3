/*
 * Places one circus toy at a time in a bare scene, taps it and follows its scale, height, turn or
 * animation over time.
 */
#include "tests/robots/sight.h"
#include "tests/support/game_test.h"

namespace {

class CircusToyTest : public GameTest {
 protected:
  Object& Place(std::string_view toy) {
    // Doubled braces come out as single ones; only the last pair takes the toy's name.
    OpenScene(fmt::format("- {{name: Camera, depth: -10, Camera: {{}}}}\n- {{name: toy, template: circus/{}}}", toy));
    Wait(1);
    return World::Get("toy");
  }
};

TEST_F(CircusToyTest, ABalloonSwellsRisesAndIsGone) {
  // A handle and not a reference, as the balloon is destroyed during the test and the handle then
  // turns false.
  const Handle<Object> balloon = Place("balloon");
  Tap(*balloon);
  EXPECT_FALSE(Sight::IsTouchable(balloon));
  Wait(2);
  EXPECT_NEAR(balloon->Scale().x, 1.5f, 0.01f);
  EXPECT_NEAR(balloon->Position().y, 0, 0.01f);
  Wait(9.8f);
  EXPECT_GT(balloon->Position().y, 6);
  EXPECT_NEAR(balloon->Position().x, 1.2f, 0.1f);
  // 11.8 s after the tap it is still there, at 12.2 s it is gone.
  Wait(0.4f);
  EXPECT_FALSE(balloon);
}

TEST_F(CircusToyTest, ABunchWobblesAtEveryTapAndEndsUpright) {
  const Object& bunch = Place("balloon_bunch");
  for (int tap = 0; tap < 3; ++tap) {
    Tap(bunch);
    Wait(0.4f);
    EXPECT_GT(bunch.Turn(), 2);
  }
  Wait(3);
  EXPECT_EQ(bunch.Turn(), 0);
}

TEST_F(CircusToyTest, APinwheelWhirlsAfterOneTap) {
  Object& pinwheel = Place("pinwheel");
  Tap(pinwheel);
  EXPECT_EQ(pinwheel.Get<Animator>().State(), "fanAnim");
  EXPECT_FALSE(Sight::IsTouchable(pinwheel));
}

}  // namespace
