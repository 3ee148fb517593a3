/*
 * Queues what the player does and gives it out frame by frame. InputFeed fills `finger`, `waiting`
 * and `nextTyping`; BeginFrame moves the queued input into the other fields, which Pointer and
 * Keyboard read, so their answers hold for a whole frame.
 */
#include "engine/touch/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "engine/draw/camera.h"
#include "engine/runtime.h"

namespace {

struct Input {
  enum class Phase { Down, Move, Up };
  struct Touch {
    Phase phase;
    Vec2 position;
  };
  struct Typing {
    std::vector<Key> keys;
    std::string text;
  };

  std::optional<int> finger;
  std::deque<Touch> waiting;
  Typing nextTyping;

  Vec2 position{};
  bool down = false;
  bool pressed = false;
  bool released = false;
  Typing typing;
};

Input& State() { return Runtime::State<Input>(); }

Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

}  // namespace

namespace Pointer {

bool Pressed() { return State().pressed; }
bool IsDown() { return State().down; }
bool Released() { return State().released; }
Vec2 Position() { return State().position; }
// Goes through the camera at each call, so it changes when the camera moves under a still finger.
Vec2 WorldPosition() { return Camera::Main().ToWorld(Position()); }

}  // namespace Pointer

namespace Keyboard {

bool Pressed(Key key) { return std::ranges::count(State().typing.keys, key) > 0; }

const std::string& Typed() { return State().typing.text; }

std::optional<Key> KeyNamed(std::string_view name) {
  // Counts on the order of Key: "7" is seven steps after Digit0.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return After(Key::Digit0, name[0] - '0');
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return After(Key::A, name[0] - 'A');
  // In the order of Key from Escape on: "Up" is at 5, and five steps after Escape is Key::Up.
  constexpr std::array kNames{"Escape", "Return", "Backspace", "Space", "Tab", "Up", "Down", "Left", "Right"};
  const auto* found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return {};
  return After(Key::Escape, static_cast<int>(found - kNames.begin()));
}

}  // namespace Keyboard

namespace InputFeed {

void TouchDown(int finger, Vec2 position) {
  // Other fingers are ignored until this one lifts; one still down by then must touch anew to
  // count.
  if (State().finger) return;
  State().finger = finger;
  State().waiting.push_back({Input::Phase::Down, position});
}

void TouchMove(int finger, Vec2 position) {
  if (State().finger == finger) State().waiting.push_back({Input::Phase::Move, position});
}

void TouchUp(int finger) {
  if (State().finger == finger) LiftAll();
}

void LiftAll() {
  // Without a finger down no Up is queued, so a second call adds nothing. The empty position is
  // not read.
  if (std::exchange(State().finger, std::nullopt)) State().waiting.push_back({Input::Phase::Up, {}});
}

void PressKey(Key key) { State().nextTyping.keys.push_back(key); }

void Type(std::string_view text) { State().nextTyping.text += text; }

// A frame takes every waiting move, but stops after a press or a release.
void BeginFrame() {
  Input& input = State();
  input.typing = std::exchange(input.nextTyping, {});
  // `down` and `position` are left alone, and hold while nothing waits.
  input.pressed = input.released = false;
  // With Down, Move and Up waiting, one frame takes the Down and the next takes the Move and the
  // Up, so the release keeps the position of the last move.
  while (!input.waiting.empty() && !input.pressed && !input.released) {
    const Input::Touch touch = input.waiting.front();
    input.waiting.pop_front();
    input.pressed = touch.phase == Input::Phase::Down;
    input.released = touch.phase == Input::Phase::Up;
    input.down = !input.released;
    if (input.down) input.position = touch.position;
  }
}

}  // namespace InputFeed
