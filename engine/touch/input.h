#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

// The mouse, or the first finger down until it lifts. A press and its release never share a frame.
namespace Pointer {

// It went down in this frame; it is down, also in that frame; it lifted in this frame.
bool Pressed();
bool IsDown();
bool Released();

// Where it is or last was: in screen pixels from the bottom left, and through the main camera.
Vec2 Position();
Vec2 WorldPosition();

}  // namespace Pointer

// Escape is also a device's back key.
// clang-format off
enum class Key { Escape, Return, Backspace, Space, Tab, Up, Down, Left, Right,
                 Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
                 A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };
// clang-format on

namespace Keyboard {

// It went down in this frame.
bool Pressed(Key key);
// The text typed in this frame, in UTF-8.
const std::string& Typed();

// "Escape", "Up", "7", "Q" and so on.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace Keyboard

// How the window and the harness hand in what the player does. It takes effect from the next frame.
namespace InputFeed {

void TouchDown(int finger, Vec2 position);
void TouchMove(int finger, Vec2 position);
// Also for a cancelled touch.
void TouchUp(int finger);
// For a loss of focus.
void LiftAll();
void PressKey(Key key);
void Type(std::string_view text);

// For the Runtime.
void BeginFrame();

}  // namespace InputFeed
