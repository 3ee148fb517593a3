/*
 * Loads small scenes written as text and checks where screen components put things and how small
 * helper components behave. Each test first adds the component types that its scene text names,
 * then sets the screen size where it matters, and only then loads the scene. Expected positions
 * follow from the camera's place and size and from the safe area in pixels.
 */
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/base/destroy_with_delay.h"
#include "framework/core/base/obsoleted_prefab_component.h"
#include "framework/core/screen/get_screen.h"
#include "framework/core/screen/safe_area_alignment.h"
#include "framework/core/screen/safe_area_container.h"
#include "framework/core/screen/smart_aspect_ratio.h"
#include "tests/framework/core/core_test.h"

using namespace Mirel;

namespace {

using ScreenGeometryTest = CoreTest;
using SmallComponentsTest = CoreTest;

// Compares by distance, as computed positions need not match to the last bit.
void ExpectAt(std::string_view name, Vec2 position) {
  EXPECT_LT(glm::distance(World::Get(name).Position(), position), 0.01f) << name;
}

TEST_F(ScreenGeometryTest, ObjectsAlignToTheViewAndTheSafeArea) {
  options.components.Add<Alignment>();
  options.components.Add<Utility::SafeAreaAlignment>();
  options.components.Add<Utility::SafeAreaContainer>();
  options.screenSize = {1600, 1000};
  LoadScene(R"(
- {name: early, Alignment: {hAlign: right, vAlign: top, xOffset: -1, yOffset: -2}}
- {name: Main Camera, at: [3, 0], Camera: {size: 5}}
- {name: edge, at: [0, 4], Alignment: {hAlign: left, awakeApply: false}}
- {name: half, Alignment: {relative: true, hAlign: left, xOffset: 0.5, yOffset: -1}}
- {name: safe, SafeAreaAlignment: {hAlign: left, vAlign: bottom}}
- {name: canvas, Canvas: {}, children: [{name: box, UiRect: {}, SafeAreaContainer: {ignoreY: true}}]}
)");
  // At 1600x1000 a camera of size 5 sees 5 units up and down and 5 x 1.6 = 8 to each side. Centred
  // on x = 3, the view runs from -5 to 11.
  EXPECT_FLOAT_EQ(GetScreen::left(), -5);
  // Right edge 11 - 1 = 10 and top edge 5 - 2 = 3, although the object stands before the camera in
  // the scene text.
  ExpectAt("early", {10, 3});
  ExpectAt("edge", {-5, 4});
  // Relative offsets count in half views from the centre: 3 + 0.5 x 8 = 7 and 0 - 1 x 5 = -5.
  ExpectAt("half", {7, -5});

  Display::SetSafeArea({{400, 100}, {1600, 1000}});
  // The scene is loaded again so that the alignment meets the new area. One unit is 100 pixels, so
  // the corner lies at -5 + 4 = -1 and -5 + 1 = -4.
  World::LoadNow("Test");
  ExpectAt("safe", {-1, -4});
  Display::SetSafeArea({{0, 100}, {1200, 1000}});
  Step();
  // The container follows without a reload: 1200 of 1600 pixels give 0.75, and ignoreY keeps the
  // full height.
  EXPECT_EQ(World::Get("box").Get<UiRect>().Anchors(), (Rect{{0, 0}, {0.75f, 1}}));
}

TEST_F(ScreenGeometryTest, TheCameraSizeFollowsTheAspectTable) {
  options.components.Add<SmartAspectRatio>();
  // The sizes don't follow one formula: 1280x800 gets 5 x (16/9) / (16/10) = 5.556, while the
  // still narrower 1280x1024 keeps 5.
  const std::pair<glm::ivec2, float> cases[] = {{{2960, 1440}, 4.638f}, {{1920, 1080}, 5},     {{1366, 768}, 5},
                                                {{1280, 800}, 5.556f},  {{1024, 768}, 5.714f}, {{1280, 1024}, 5}};
  for (const auto& [screen, size] : cases) {
    options.screenSize = screen;
    LoadScene("- {name: Main Camera, Camera: {size: 5}, SmartAspectRatio: {}}");
    EXPECT_NEAR(Camera::Main().Size(), size, 0.001f) << screen.x << "x" << screen.y;
  }
}

TEST_F(SmallComponentsTest, RunFromASceneFile) {
  options.components.Add<DestroyWithDelay>();
  options.components.Add<ObsoletedPrefabComponent>();
  options.components.Add<SceneManagement::LoadingPercent>();
  options.components.Add<SceneManagement::LoadingProgressRect>();
  ExpectError("Game object old on scene Test are obsoleted: use the new one");
  LoadScene(R"(
- {name: old, ObsoletedPrefabComponent: {comment: use the new one}}
- {name: crumb, DestroyWithDelay: {seconds: 1}}
- name: canvas
  Canvas: {}
  children:
    - {name: bin, UiRect: {size: 200}, Button: {onClick: {calls: [{on: crumb, do: OnStart}]}}}
    - {name: percent, Label: {}, LoadingPercent: {}}
    - {name: bar, UiRect: {anchor: Fill}, LoadingProgressRect: {}}
)");
  EXPECT_FALSE(World::Get("old").IsOn());
  SceneLoader::ChangeLoadProgress(0.25f);
  EXPECT_EQ(World::Get("percent").Get<Label>().Text(), "25.0 %");
  EXPECT_EQ(World::Get("bar").Get<UiRect>().Anchors().max, Vec2(0.25f, 1));
  // Outlasts the one-second delay, which shows that loading the scene doesn't start the countdown.
  // It starts when the button calls OnStart, and the waits of 0.9 and 0.2 seconds bracket its end.
  Wait(2);
  Tap("bin");
  Wait(0.9f);
  EXPECT_TRUE(World::Find("crumb"));
  Wait(0.2f);
  EXPECT_FALSE(World::Find("crumb"));
}

}  // namespace
