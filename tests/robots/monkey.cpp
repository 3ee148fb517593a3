/*
 * Plays at random to shake the game. Act draws one deed by weight, and most of the touching deeds
 * take their place from Spot, which favours what can be touched. Chance comes from the one pair of
 * dice, so the order of the draws is part of what a seed repeats. Fingers may stay down from one
 * deed to the next, until a deed or the caller lifts them.
 */
#include "tests/robots/monkey.h"

#include <array>

#include "engine/engine.h"
#include "engine/ui/pressable.h"
#include "game/core/hud/back_button_controller.h"
#include "tests/robots/robot.h"
#include "tools/headless/screen.h"

namespace {

constexpr int kFingers = 3;
constexpr std::array<glm::ivec2, 5> kScreens{{{1280, 720}, {900, 720}, {1024, 768}, {1680, 720}, {2400, 1080}}};

std::vector<Rect> TouchAreasOnScreen() {
  std::vector<Rect> areas;
  for (const Handle<Object>& object : World::Objects()) {
    const std::optional<Rect> area = object->IsActive() ? Screen::TouchArea(*object) : std::nullopt;
    // Left to chance, or no game would last long.
    const bool leaves = static_cast<bool>(object->FindAbove<BackButtonController>());
    // An area that is only partly on the screen counts too, which is why Spot has to clamp its
    // point.
    if (area && !leaves && area->Overlaps({{}, Display::Size()})) areas.push_back(*area);
  }
  return areas;
}

}  // namespace

void Monkey::Act() {
  struct Deed {
    int weight;
    void (Monkey::*act)();
  };
  // The weights add up to 100, the range of the draw in Act. If they came to less, a high draw
  // would find no deed and the end of the array would be dereferenced.
  constexpr std::array<Deed, 9> kDeeds{{{24, &Monkey::Tap},
                                        {10, &Monkey::Drum},
                                        {20, &Monkey::Drag},
                                        {14, &Monkey::Fumble},
                                        {10, &Monkey::Rest},
                                        {16, &Monkey::BorrowTheRobot},
                                        {2, &Monkey::Leave},
                                        {3, &Monkey::Resize},
                                        {1, &Monkey::GoBack}}};
  int draw = _dice.Int(0, 100);
  // Each weight is taken off the draw until it falls below zero. A draw of 30 leaves 6 after Tap
  // and -4 after Drum, so Drum is chosen.
  const auto* deed = std::ranges::find_if(kDeeds, [&](const Deed& each) { return (draw -= each.weight) < 0; });
  (this->*deed->act)();
}

void Monkey::LiftFingers() {
  // All the fingers are lifted, whichever are down, because Fumble does not keep track of them.
  for (int finger = 0; finger < kFingers; ++finger) _game.Up(finger);
}

void Monkey::Tap() {
  LiftFingers();
  _game.Tap(Spot());
  _game.Step(_dice.Int(0, 30));
}

void Monkey::Drum() {
  const Vec2 spot = Spot();
  for (int taps = _dice.Int(2, 8); taps > 0; --taps) {
    _game.Tap(spot);
    _game.Step(_dice.Int(0, 10));
  }
}

void Monkey::Drag() {
  LiftFingers();
  _game.Down(Spot());
  for (int strokes = _dice.Int(1, 3); strokes > 0; --strokes) {
    // The spot is drawn in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated, and the same seed must give the same stroke.
    const Vec2 to = Spot();
    _game.Slide(to, _dice.Float(0.02f, 0.6f));
  }
  // One time in five the finger stays down for the next deed to deal with.
  if (_dice.Int(0, 5) > 0) _game.Up();
}

void Monkey::Fumble() {
  for (int touches = _dice.Int(1, 6); touches > 0; --touches) {
    const int finger = _dice.Int(0, kFingers);
    const int phase = _dice.Int(0, 3);
    if (phase == 0) _game.Down(Spot(), finger);
    if (phase == 1) _game.Move(Spot(), finger);
    if (phase == 2) _game.Up(finger);
  }
}

// One rest in ten is a long one, of 5 to 25 seconds.
void Monkey::Rest() { _game.Wait(_dice.Int(0, 10) == 0 ? _dice.Float(5, 25) : _dice.Float(0, 2)); }

void Monkey::Leave() {
  _game.SetInBackground(true);
  _game.Step(_dice.Int(0, 60));
  _game.SetInBackground(false);
}

void Monkey::Resize() {
  Display::Resize(kScreens[_dice.Int(0, kScreens.size())]);
  _game.Step();
}

void Monkey::GoBack() {
  const Handle<BackButtonController> button = World::Find<BackButtonController>();
  if (button && _dice.Int(0, 2) == 0) {
    _game.Tap(Screen::Middle(button->Self().FindInTree<Pressable>()->Self()));
  } else {
    _game.PressKey(Key::Escape);
  }
}

void Monkey::BorrowTheRobot() { Robot(_game).Play(_dice.Float(0.1f, 6)); }

Vec2 Monkey::Spot() {
  const std::vector<Rect> areas = TouchAreasOnScreen();
  const bool aims = !areas.empty() && _dice.Int(0, 5) > 0;
  const Rect area = aims ? areas[_dice.Int(0, static_cast<int>(areas.size()))] : Rect{{}, Display::Size()};
  // Braces evaluate from left to right, so x is always drawn before y.
  const Vec2 spot{_dice.Float(area.min.x, area.max.x), _dice.Float(area.min.y, area.max.y)};
  // On a screen 1280 wide, x ends up between 0 and 1279: a point drawn at -20 moves to 0.
  return glm::clamp(spot, Vec2(0), Display::Size() - 1.f);
}
