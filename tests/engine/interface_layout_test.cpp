/*
 * Checks where interface elements land, by comparing their areas in screen pixels, with y upwards
 * from the bottom left, to numbers worked out by hand. Poses are asked for straight after a change
 * of screen, camera, pivot or parent, with no frame in between, so layout must follow from the
 * present state when it is read. The last test needs no scene and lays out text in a given box.
 */
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/engine_test.h"

namespace {

using InterfaceLayoutTest = EngineTest;

MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 0.01f; }

void ExpectOnScreen(std::string_view path, const Rect& expected) {
  const Object& object = World::Get(path);
  // The area is in the object's own space, and the matrix takes it to pixels. The errors of the
  // two corners are added, so a wrong size fails as well as a wrong place.
  const Rect found = Interface::ToScreen(object) * Interface::AreaOf(object);
  EXPECT_TRUE(glm::distance(found.min, expected.min) + glm::distance(found.max, expected.max) < 0.05f)
      << path << " is at " << found.min.x << ", " << found.min.y << " to " << found.max.x << ", " << found.max.y;
}

TEST_F(InterfaceLayoutTest, AnchorsFollowTheScreenWithoutAFrame) {
  LoadScene(R"(
- name: Canvas
  Canvas: {reference: [640, 360]}
  children:
    - {name: corner, at: [10, -20], UiRect: {anchor: TopLeft, pivot: TopLeft, size: [100, 50]}}
    - {name: natural, UiRect: {anchor: BottomRight}, Image: {picture: art/ui/tick}}
    - name: group
      children: [{name: band, UiRect: {anchor: [0, 0, 1, 0.5], size: [-40, 0]}}]
)");
  // The canvas is drawn at twice its reference. The corner starts at 10 * 2 = 20 from the left and
  // 720 - 20 * 2 = 680 up, and is 200 by 100 pixels. The band loses 40 * 2 = 80 of the width, 40
  // at each side, and looks past its group, which has no rect, to the canvas.
  ExpectOnScreen("corner", {{20, 580}, {220, 680}});
  ExpectOnScreen("natural", {{1160, -120}, {1400, 120}});
  ExpectOnScreen("band", {{40, 0}, {1240, 360}});
  EXPECT_THAT(World::Get("corner").Position(), IsNear(Vec2(20, 680)));

  Display::Resize({640, 512});
  // The scale is now 640 / 640 = 1, not 512 / 360, so the top is at 512 - 20 = 492.
  ExpectOnScreen("corner", {{10, 442}, {110, 492}});
  ExpectOnScreen("band", {{20, 0}, {620, 256}});
}

TEST_F(InterfaceLayoutTest, PosesSurviveANewPivotOrParent) {
  LoadScene(R"(
- name: Canvas
  Canvas: {reference: [1280, 720]}
  children:
    - {name: card, at: [10, 10], UiRect: {anchor: BottomLeft, pivot: [0, 0], size: [200, 100]}}
    - {name: tray, UiRect: {anchor: Right, size: 300}}
)");
  Object& card = World::Get("card");
  card.Get<UiRect>().MovePivot({0.5f, 0.5f});
  // The pivot moves by half the size, from 10 + 100 to 110 and from 10 + 50 to 60, and the card
  // itself stays put.
  EXPECT_THAT(card.LocalPosition(), IsNear(Vec2(110, 60)));
  card.SetParent(World::Get("tray"));
  ExpectOnScreen("card", {{10, 10}, {210, 110}});
}

TEST_F(InterfaceLayoutTest, ACameraCanvasKeepsItsPlaceInTheViewAndAWorldCanvasStays) {
  LoadScene(R"(
- {name: Camera, Camera: {size: 5}}
- name: Hud
  Canvas: {space: Camera, reference: [1280, 720]}
  children: [{name: badge, at: [0, -72], UiRect: {anchor: Top, size: 72}, children: [{name: coin, at: [72, 0]}]}]
- {name: Sign, at: [1, 0], Canvas: {space: World, reference: [200, 100]}}
)");
  // Size 5 is half the height of the view, so 720 pixels span 10 units and 72 make one. The badge
  // hangs one unit below the top at 5, and the coin one to its right.
  EXPECT_THAT(World::Get("coin").Position(), IsNear(Vec2(1, 4)));
  ExpectOnScreen("Sign", {{640, 324}, {784, 396}});

  Camera::Main().Self().SetPosition({10, 1});
  Camera::Main().SetSize(2.5f);
  // A unit is now 144 pixels, so the same 72 are half a unit: 10 + 0.5 across and 1 + 2.5 - 0.5 =
  // 3 up.
  EXPECT_THAT(World::Get("coin").Position(), IsNear(Vec2(10.5f, 3)));
  ExpectOnScreen("badge", {{604, 612}, {676, 684}});
  EXPECT_THAT(World::Get("Sign").Position(), IsNear(Vec2(1, 0)));
}

TEST_F(InterfaceLayoutTest, AStackSharesWhatItsSizedChildrenLeave) {
  LoadScene(R"(
- name: Canvas
  Canvas: {reference: [1280, 720]}
  Stack: {direction: Column, spacing: 20, padding: 10}
  children:
    - {name: head, UiRect: {size: [200, 100]}}
    - {name: body, UiRect: {}}
    - name: foot
      UiRect: {}
      Stack: {spacing: 10, align: BottomRight}
      children: [{name: one, UiRect: {size: 50}}, {name: two, UiRect: {size: [30, 0]}}]
)");
  // Inside the padding 700 are left. The head's 100 and two gaps of 20 leave 560, so body and foot
  // get 280 each.
  ExpectOnScreen("head", {{540, 610}, {740, 710}});
  ExpectOnScreen("body", {{10, 310}, {1270, 590}});
  ExpectOnScreen("one", {{1180, 10}, {1230, 60}});
  ExpectOnScreen("two", {{1240, 10}, {1270, 290}});

  World::Get("head").SetOn(false);
  // A child that is off takes neither room nor a gap: (700 - 20) / 2 = 340, from 710 down to 370.
  ExpectOnScreen("body", {{10, 370}, {1270, 710}});
}

TEST_F(InterfaceLayoutTest, TextWrapsAtBlanksAndShrinksRatherThanBreakAWord) {
  const auto lines = [](const TextLayout& layout) {
    std::vector<std::string> texts;
    texts.reserve(layout.lines.size());
    for (const TextLayout::Line& line : layout.lines) texts.push_back(line.text);
    return texts;
  };
  EXPECT_THAT(lines(TextLayout::Of("hot dog and\n\ntea", {}, {200, 500})),
              testing::ElementsAre("hot dog", "and", "", "tea"));

  const std::string word = "мороженое";
  const Vec2 box(150, 300);
  const std::vector<std::string> pieces = lines(TextLayout::Of(word, {}, box));
  ASSERT_EQ(pieces.size(), 2);
  EXPECT_EQ(pieces[0] + pieces[1], word);
  // Each letter of the word is two bytes in UTF-8, so an odd length means a split letter.
  EXPECT_EQ(pieces[0].size() % 2, 0) << "a letter was cut in two";

  const TextLayout fitted = TextLayout::Of(word, {.bestFit = true}, box);
  EXPECT_THAT(lines(fitted), testing::ElementsAre(word));
  // The lower bound keeps the text from shrinking further than it must.
  EXPECT_THAT(fitted.Extent().x, testing::AllOf(testing::Gt(135), testing::Le(150)));
  // No size fits this box, so shrinking stops at 10.
  EXPECT_EQ(TextLayout::Of(word, {.bestFit = true}, {1, 1}).size, 10);
}

}  // namespace
