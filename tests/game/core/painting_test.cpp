/*
 * Rubs a picture free on a hidden surface and checks the alpha of its pixels. Touches are given as
 * picture pixels, which Over turns into screen points through the object's current pose, so the
 * same pixel can be hit however the surface is turned or scaled.
 */
#include "game/core/painting/painting_alpha.h"
#include "tests/robots/robot.h"
#include "tests/support/game_test.h"

namespace {

// No test names this constant; the robot's Play relies on it to know how to play the scene.
const RobotFor kRubber({"Sauce"}, [](Robot& robot) { robot.Rub(World::Find("sauce"), [] { return false; }); });

class PaintingTest : public GameTest {
 protected:
  void SetUp() override {
    Open("Sauce");
    Wait(1);
    Sauce().Get<PaintingAlpha>().OnPaintingFinishedEvent.Add(Sauce(), [this] { ++finishes; });
  }
  static Object& Sauce() { return World::Get("sauce"); }
  static const Bitmap& Pixels() { return Sauce().Get<Sprite>().Shown()->Pixels(); }
  static int AlphaAt(int x, int y) { return Pixels().At(x, y).a; }
  // Counts pixels whose alpha is not zero, however faint.
  static long ShownCount() { return std::ranges::count_if(Pixels().pixels, &Bitmap::Pixel::a); }
  // The screen point over a pixel of the picture, which is 300 by 200 with its pivot in the middle.
  static Vec2 Over(float x, float y) { return Screen::Of(Sauce().ToWorld() * (Vec2(x - 150, y - 100) / 100.f)); }

  int finishes = 0;
};

TEST_F(PaintingTest, APressRevealsADiscUnderTheFingerHoweverTheSurfaceIsPosed) {
  Sauce().SetTurn(90);
  Sauce().SetScale({-1.5f, 0.5f});
  Sauce().Get<Collider>().SetEnabled(false);
  Tap(Over(200, 120));
  EXPECT_EQ(ShownCount(), 0);

  Sauce().Get<Collider>().SetEnabled(true);
  Tap(Over(200, 120));
  // The disc is round in picture pixels, with a radius of 30, although the surface is turned,
  // mirrored and stretched: about 2827 pixels.
  EXPECT_NEAR(ShownCount(), kPi * 30 * 30, 30);
  EXPECT_EQ(std::tuple(AlphaAt(173, 119), AlphaAt(225, 119), AlphaAt(199, 145)), std::tuple(255, 255, 255));
}

TEST_F(PaintingTest, AFastStrokeLeavesNoGap) {
  Drag(Over(60, 70), Over(240, 130), 0);

  for (int x = 60; x <= 240; ++x) {
    // The stroke runs along y = 50 + x / 3, from 70 at x = 60 to 130 at x = 240. A band of 15
    // either side lies well within the brush.
    for (int offset = -15; offset <= 15; ++offset) ASSERT_EQ(AlphaAt(x, 50 + x / 3 + offset), 255) << x;
  }
  EXPECT_EQ(finishes, 0);
}

TEST_F(PaintingTest, RubbingFinishesOnceAndThePictureKeepsItsShape) {
  Tap(Over(10, 10));
  // The picture is an ellipse, and this corner lies outside it, so rubbing there shows nothing.
  EXPECT_EQ(AlphaAt(10, 10), 0);

  Robot(*this).Play(6);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(Sauce().Get<Collider>().IsEnabled());
  // Finishing takes less than 24600 pixels, about half of the ellipse's 47124; FillAllTexture
  // reveals the rest.
  EXPECT_LT(ShownCount(), 0.41 * 300 * 200);

  Sauce().Get<PaintingAlpha>().FillAllTexture();
  EXPECT_NEAR(ShownCount(), kPi * 150 * 100, 1000);
}

TEST_F(PaintingTest, ASurfaceShrunkToNothingTakesNoPaint) {
  Sauce().SetScale(0);
  // Plain screen points, because at scale 0 Over would map every pixel to the same one.
  Drag({100, 100}, {1000, 600});
  EXPECT_EQ(ShownCount(), 0);
}

}  // namespace
