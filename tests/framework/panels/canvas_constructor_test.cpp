/*
 * Builds a window purely through CanvasConstructor, each call adding to the object returned by the
 * one before, and then uses it as a player would by tapping, dragging and typing.
 */
#include "framework/core/controls/canvas_constructor.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/engine_test.h"

namespace {

using Mirel::CanvasConstructor;
using CanvasConstructorTest = EngineTest;

TEST_F(CanvasConstructorTest, AWindowBuiltFromCodeCanBeUsed) {
  Canvas& canvas = CanvasConstructor::CreateCanvas("Menu", CanvasSpace::Overlay);
  const CanvasConstructor window("Window", canvas);
  Object& content = CanvasConstructor::AddRectView(*window.baseObject, 1500);
  Object& column = CanvasConstructor::AddVertical(content);
  Object& row = CanvasConstructor::AddHorizontal(column);
  std::vector<std::string> calls;
  CanvasConstructor::AddButton(row, "Close", {canvas, [&] { calls.push_back("close"); }});
  CanvasConstructor::AddToggle(row, "Music", true,
                               {canvas, [&](auto&, bool on) { calls.push_back(on ? "on" : "off"); }});
  const TextField& field = CanvasConstructor::AddInputField(column);

  // The path spells out the names the constructor gives its objects, so renaming one breaks this
  // lookup.
  const Object& flag = World::Get("Menu/Window/RectView/Content/Vertical/Horizontal/Toggle/Flag");
  // The flag fills the left half while on and the right half while off.
  EXPECT_EQ(flag.Get<UiRect>().Anchors().max.x, 0.5f);
  EXPECT_EQ(flag.Get<Image>().Tint(), Color::FromBytes(150, 220, 160));
  Tap("Toggle");
  EXPECT_EQ(flag.Get<UiRect>().Anchors().min.x, 0.5f);
  EXPECT_EQ(flag.Get<Image>().Tint(), Color::FromBytes(215, 160, 160));
  Tap("Button");
  // There is no "on" at the front: the initial state isn't reported to the listener.
  EXPECT_THAT(calls, testing::ElementsAre("off", "close"));

  Drag({300, 300}, {300, 700});
  // Content 1500 high in a view of 1080 can rise by 420 and stops there.
  EXPECT_NEAR(content.LocalPosition().y, 1500 - 1080, 0.1f);
  Tap("InputField");
  Type("42");
  EXPECT_EQ(field.Text(), "42");
}

}  // namespace
