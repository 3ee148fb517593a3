/*
 * Checks how screen shapes are reduced to small ratios, and how camera and panel adapt to very
 * wide screens in a scene written inline for each width.
 */
#include "engine/ui/ui_rect.h"
#include "game/core/camera/aspect_ratios.h"
#include "game/core/camera/camera_helper.h"
#include "tests/support/game_test.h"

namespace {

using CameraTest = GameTest;

TEST_F(CameraTest, ResolutionsBecomeSmallRatios) {
  // 2560 and 1080 share the factor 40, giving 64:27. 1366 by 768 reduces exactly only to 683:384,
  // so the close 233:131 is accepted, and a zero height gives zeros.
  EXPECT_EQ(AspectRatios::GetAspectRatio(2560, 1080, false), Vec2(64, 27));
  EXPECT_EQ(AspectRatios::GetAspectRatio(1366, 768, false), Vec2(233, 131));
  EXPECT_EQ(AspectRatios::GetAspectRatio(1366, 0, false), Vec2(0, 0));
}

TEST_F(CameraTest, VeryWideScreensZoomInAndWidenThePanel) {
  // The panel gains half the width beyond 1920: (2400 - 1920) / 2 = 240. A narrower screen gains
  // nothing.
  for (const auto& [width, size, widening] :
       {std::tuple{1440, 5.f, 0.f}, {2160, 5.f, 120.f}, {2400, 4.625f, 240.f}, {2520, 4.4f, 300.f}}) {
    options.screenSize = {width, 1080};
    OpenScene(R"(
- {name: camera, Camera: , CameraHelper: , DontDestroyable: }
- {name: canvas, Canvas: , children: [{name: panel, UiRect: {anchor: Fill}, RectTransformAligner: }]})");

    EXPECT_FLOAT_EQ(World::Get("camera").Get<Camera>().Size(), size);
    EXPECT_FLOAT_EQ(World::Find<CameraHelper>()->StartSize(), size);
    EXPECT_NEAR(World::Get("canvas/panel").Get<UiRect>().Size().x, widening, 0.01);
    EXPECT_EQ(World::Get("camera").HomeScene(), Handle(World::PersistentScene()));
  }
}

}  // namespace
