/*
 * Loads small scenes and checks how they are drawn, either by single pixels of an offscreen shot
 * or by a painter that remembers the last picture handed to it. Each pixel probe takes a new shot,
 * so a change to the scene shows in the next probe. The painter needs no renderer and serves to
 * tell whether text got a new picture.
 */
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/engine_test.h"

namespace {

class InterfaceDrawingTest : public EngineTest {
 protected:
  // From the screen's centre, with y upwards.
  platform::Rgba PixelAt(int x, int y) { return _renderer->Shot().At(640 + x, 360 - y); }
  // Judges by red alone: white counts as lit, black and pure blue do not.
  bool IsLit(int x, int y) { return PixelAt(x, y).r > 0; }

 private:
  std::unique_ptr<Renderer> _renderer = Renderer::Offscreen();
};

class PictureCollector : public Painter {
 public:
  // Each call overwrites the one before, so the text under test must be the last thing drawn.
  void Triangles(const PictureRef& picture, std::span<const Vertex>, Color) override { last = picture; }
  void Clip(std::optional<Rect>) override {}

  PictureRef last;
};

PictureRef LastDrawn() {
  PictureCollector collector;
  DrawWorld(collector);
  return collector.last;
}

TEST_F(InterfaceDrawingTest, FillsGrowTheWayTheyAreNamed) {
  LoadScene(
      "[{name: Canvas, Canvas: {reference: [1280, 720]}, children: [{name: gauge, UiRect: {size: 200}, Image: {}}]}]");
  Image& gauge = World::Get("gauge").Get<Image>();
  // The corners that show, clockwise from the top right.
  const std::tuple<Fill, float, std::string> cases[] = {
      {Fill::Rightwards, 0.3f, "..xx"}, {Fill::Leftwards, 0.3f, "xx.."}, {Fill::Upwards, 0.3f, ".xx."},
      {Fill::Downwards, 0.3f, "x..x"},  {Fill::Clockwise, 0.7f, "xxx."}, {Fill::Anticlockwise, 0.2f, "...x"},
      {Fill::Clockwise, 0, "...."},     {Fill::Clockwise, 7, "xxxx"}};
  // The gauge reaches from -100 to 100, so the probes lie 5 inside its corners. Rightwards at 0.3
  // covers x from -100 to -40 and lights the two left ones, "..xx". Clockwise at 0.7 sweeps 252
  // degrees from the top, past the corners at 45, 135 and 225, "xxx.". An amount of 7 counts as
  // full.
  for (const auto& [fill, amount, expected] : cases) {
    gauge.SetFill(fill);
    gauge.SetAmount(amount);
    std::string corners;
    for (const auto& [x, y] : {std::pair{95, 95}, {95, -95}, {-95, -95}, {-95, 95}}) corners += IsLit(x, y) ? 'x' : '.';
    EXPECT_EQ(corners, expected) << EnumName(fill) << " " << amount;
  }
}

TEST_F(InterfaceDrawingTest, GroupsFadeAndMasksCutOnlyTheirOwnTree) {
  LoadScene(R"(
- name: Canvas
  Canvas: {reference: [1280, 720]}
  children:
    - name: window
      UiRect: {size: 100}
      Mask: {}
      Opacity: {alpha: 0.5}
      children: [{name: wide, UiRect: {size: 600}, Image: {alpha: 0.5}}]
    - {name: later, at: [400, 0], UiRect: {size: 50}, Image: {}}
)");
  // The two opacities multiply: 255 * 0.5 * 0.5 is about 64. The mask ends 50 from the centre, so
  // 60 is dark though the child reaches 300.
  EXPECT_NEAR(PixelAt(0, 0).r, 64, 2);
  EXPECT_FALSE(IsLit(60, 0));
  EXPECT_EQ(PixelAt(400, 0).r, 255);
}

TEST_F(InterfaceDrawingTest, ACameraCanvasSortsAmongSpritesAndAnOverlayAboveThem) {
  LoadScene(R"(
- {name: Camera, Camera: {}}
- {name: Overlay, Canvas: {order: -500}, children: [{name: spot, UiRect: {size: 30}, Image: {color: "#0000ff"}}]}
- {name: front, Sprite: {picture: art/ui/dot, layer: Canvas, order: 2, color: "#ff0000"}}
- {name: Hud, Canvas: {space: Camera, layer: Canvas, order: 1}, Image: {color: "#00ff00"}}
- {name: back, scale: 5, Sprite: {picture: art/ui/dot, layer: Canvas}}
)");
  // The spot covers 15 to each side and wins in spite of order -500. At 25 the front sprite's
  // order 2 beats Hud's 1; at 100 Hud shows.
  EXPECT_EQ(PixelAt(0, 0), (platform::Rgba{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(25, 0), (platform::Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(100, 0), (platform::Rgba{0, 255, 0, 255}));
}

TEST_F(InterfaceDrawingTest, RichTextKeepsItsEmphasisOverALineBreakAndShowsNoTag) {
  const TextLayout layout = TextLayout::Of("1 < <b>два\nthree</b><color=red> four</color>", {.rich = true}, {900, 900});
  std::string runs;
  for (const TextLayout::Line& line : layout.lines) {
    for (const auto& [text, emphasis, x] : line.runs) {
      // A plus marks a run that does not start its line. The break inside the bold text gives two
      // runs, both bold.
      runs +=
          fmt::format("[{}{}{}{}]", x > 0 ? "+" : "", emphasis.bold ? "bold:" : "", emphasis.color ? "red:" : "", text);
    }
  }
  EXPECT_EQ(runs, "[1 < ][+bold:два][bold:three][+red: four]");
}

TEST_F(InterfaceDrawingTest, TextIsRasterisedAnewOnlyWhenItsPixelsChange) {
  LoadScene(R"(
- {name: Camera, Camera: {}}
- {name: Hud, Canvas: {space: Camera}, children: [{name: count, UiRect: {size: 400}, Label: {text: "12", size: 90}}]}
)");
  Label& count = World::Get("count").Get<Label>();
  const PictureRef first = LastDrawn();
  ASSERT_TRUE(first);
  count.SetAlpha(0.5f);
  count.Self().SetScale(0.7f);
  Camera::Main().SetSize(3.3f);
  Camera::Main().Self().SetPosition({7.1f, 2});
  EXPECT_EQ(LastDrawn(), first);

  // Twice the screen height, 720 to 1440, needs twice the pixels. The third digit then makes the
  // text about 1.5 times as wide again, so some 3 times the first width.
  Display::Resize({2560, 1440});
  EXPECT_NEAR(LastDrawn()->PixelSize().y, 2 * first->PixelSize().y, 2);
  count.SetText("120");
  EXPECT_GT(LastDrawn()->PixelSize().x, 2.4 * first->PixelSize().x);
}

}  // namespace
