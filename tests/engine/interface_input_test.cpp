/*
 * Plays taps, drags and keys into loaded scenes and checks which element takes them and what it
 * reports. The fixture gathers the names of clicked buttons in one list, in the order of the
 * clicks, so a single comparison at the end also proves that the other taps clicked nothing.
 * Listeners are attached to the buttons that exist at that moment, so a scene must be loaded
 * before they are.
 */
#include "engine/ui/label.h"
#include "engine/ui/opacity.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PressCounter : public Component {
 public:
  void OnPress() override { ++presses; }
  int presses = 0;
};

class InterfaceInputTest : public EngineTest {
 protected:
  void OpenSheet() {
    World::LoadNow("ControlsSheet");
    NoteClicks();
  }
  void NoteClicks() {
    for (const Handle<Button>& button : World::All<Button>()) {
      // The handle is captured by value, because the loop's reference to it ends with each turn.
      button->Clicked.Add(*button, [this, button] { clicks.push_back(button->Self().Name()); });
    }
  }

  std::vector<std::string> clicks;
};

TEST_F(InterfaceInputTest, TheFrontmostElementTakesThePressFromAllBehindIt) {
  LoadScene(R"(
- {name: Camera, Camera: {}}
- {name: toy, BoxCollider: {size: 4}}
- name: Top
  Canvas: {order: 1}
  Opacity: {}
  children:
    - {name: under, UiRect: {size: 200}, Button: {}}
    - {name: over, UiRect: {size: 200}, Button: {}, children: [{name: icon, Image: {}}]}
- {name: Lower, Canvas: {}, Button: {}}
- {name: Scenery, Canvas: {space: Camera, layer: Canvas, order: 9}, Button: {}}
)");
  NoteClicks();
  const PressCounter& toy = World::Get("toy").Add<PressCounter>();
  const Vec2 middle(640, 360);
  Tap(middle);
  // A button that is not interactable still swallows the press: this second tap gives no click, so
  // five taps leave four names. Scaled to nothing, it lets the next tap through to the one under
  // it.
  World::Get("over").Get<Button>().SetInteractable(false);
  Tap(middle);
  World::Get("over").SetScale(0);
  Tap(middle);
  World::Get("Top").Get<Opacity>().SetTakesTouches(false);
  Tap(middle);
  World::Get("Lower").SetOn(false);
  Tap(middle);
  // Scenery comes last in spite of its order 9, as a canvas in camera space lies behind the
  // overlays.
  EXPECT_THAT(clicks, ElementsAre("over", "under", "Lower", "Scenery"));
  EXPECT_EQ(toy.presses, 0);

  World::Get("Scenery").SetOn(false);
  Tap(middle);
  EXPECT_EQ(toy.presses, 1);
}

TEST_F(InterfaceInputTest, AClickForgivesASlideButNotALeaveOrAVanishedButton) {
  OpenSheet();
  Object& play = World::Get("Play");
  const Rect area = play.Get<Button>().ScreenArea();
  const Vec2 edge(area.max.x, area.Center().y);

  Drag(area.Center(), edge + Vec2(200, 0));
  // The forgiven 30 beyond the edge holds for the release, not for the start of a press.
  Drag(edge + Vec2(30, 0), area.Center());
  Down(area.Center());
  play.SetOn(false);
  // A frame must pass while the button is off, so that the press is dropped before it returns.
  Step();
  play.SetOn(true);
  Up();
  EXPECT_THAT(clicks, IsEmpty());

  Drag(area.Center(), edge + Vec2(30, 0));
  EXPECT_THAT(clicks, ElementsAre("Play"));

  Down(area.Center());
  play.Destroy();
  Step();
  Up();
  EXPECT_EQ(clicks.size(), 1);
}

TEST_F(InterfaceInputTest, TogglesAndSlidersReportAndShowTheirValue) {
  OpenSheet();
  std::vector<bool> states;
  Toggle& sound = World::Get("Sound").Get<Toggle>();
  sound.Changed.Add(sound, [&](bool on) { states.push_back(on); });
  Tap("Sound");
  EXPECT_TRUE(World::Get("Silent").IsOn());
  EXPECT_FALSE(World::Get("Loud").IsOn());
  // Only a change is reported: the first tap gave false, SetOn(false) then changes nothing, and
  // the second tap gives true.
  sound.SetOn(false);
  Tap("Sound");
  EXPECT_THAT(states, ElementsAre(false, true));

  const Slider& volume = World::Get("Volume").Get<Slider>();
  const Vec2 middle = volume.ScreenArea().Center();
  Tap(middle);
  EXPECT_NEAR(volume.Value(), 5, 0.01f);
  EXPECT_NEAR(World::Get("Volume/Knob").Position().x, middle.x, 0.5f);
  // Far beyond the end the value is held at exactly 10, and the 100 upwards do not matter.
  Drag(middle, middle + Vec2(500, 100));
  EXPECT_EQ(volume.Value(), 10);
}

TEST_F(InterfaceInputTest, ADragOnAListsButtonScrollsAndWhatIsMaskedCannotBePressed) {
  OpenSheet();
  const ScrollView& list = World::Get("List").Get<ScrollView>();
  Tap("Second");
  const Vec2 start = Screen::Middle(World::Get("Third"));
  // The drag starts on a button, yet Third is not among the clicks below. Wait lets the list come
  // to rest.
  Drag(start, start + Vec2(0, 300));
  Wait(2);
  EXPECT_NEAR(list.Share().y, 0, 0.001f);
  EXPECT_NEAR(World::Get("Bar").Get<Slider>().Value(), 0, 0.001f);
  // Second is now scrolled out behind the mask, so this tap adds no second click.
  Tap("Second");
  Tap("Last");
  EXPECT_THAT(clicks, ElementsAre("Second", "Last"));

  Tap("Bar");
  EXPECT_NEAR(list.Share().y, 0.5f, 0.01f);
}

TEST_F(InterfaceInputTest, ATextFieldEditsWholeCharactersUntilTheEditEnds) {
  OpenSheet();
  TextField& field = World::Get("Name").Get<TextField>();
  std::vector<std::string> ended;
  field.EditEnded.Add(field, [&](const std::string& text) { ended.push_back(text); });
  Type("lost");
  Tap("Name");
  Type("Лисичка-повар");
  // One Backspace leaves "Лисичка" only if the field stopped at eight characters, "Лисичка-". Each
  // of these letters takes two bytes, so counting bytes would give another text.
  PressKey(Key::Backspace);
  PressKey(Key::Return);
  Type("late");

  field.SetText("");
  field.SetDigitsOnly(true);
  field.SetMasked(true);
  Tap("Name");
  Type("1a2я3");
  Tap(Vec2(5, 5));
  EXPECT_THAT(ended, ElementsAre("Лисичка", "123"));
  // The mask changes what is shown, while the listener got the digits themselves.
  EXPECT_EQ(World::Get("Name/Text").Get<Label>().Text(), "***");
}

}  // namespace
