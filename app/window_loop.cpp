/*
 * Drives the game from the window, one pass a frame. Each pass fixes the frame's length, spends
 * the wait on bringing pictures, sleeps until the frame is due, hands the waiting events to the
 * Take overloads and then steps and draws. The events come before the step, so input counts in the
 * same frame. Quitting is only a request, which Run sees at the top of its next pass.
 */
#include "app/window_loop.h"

#include <thread>

#include "app/frame_pacer.h"
#include "engine/audio/sound_source.h"
#include "engine/draw/display.h"
#include "engine/draw/renderer.h"
#include "engine/runtime.h"
#include "engine/touch/input.h"

using std::chrono::steady_clock;

WindowLoop::WindowLoop(platform::Window& window, Renderer& renderer, Runtime& runtime)
    : _window(window), _renderer(renderer), _runtime(runtime) {}

void WindowLoop::Run() {
  FramePacer pacer(steady_clock::now());
  while (!_runtime.QuitRequested()) {
    // Taken once a pass, minimised or not, so the due time keeps moving and the sleep below still
    // paces the loop.
    const float seconds = pacer.Advance(steady_clock::now());
    // The wait for the next frame is the time to bring a new scene's pictures, and the frames stay at their pace.
    _renderer.BringPictures(pacer.Due());
    // The events are read after the sleep and not before, so the step works with the latest input.
    std::this_thread::sleep_until(pacer.Due());
    while (const auto event = _window.Poll()) std::visit([this](const auto& each) { Take(each); }, *event);
    // While minimised, nothing is stepped or drawn, but events are still read; otherwise the
    // window could not be restored or closed.
    if (!_minimised) RunFrame(seconds);
  }
}

void WindowLoop::RunFrame(float seconds) {
  // Checked before the step, so that the step and the drawing see the same size.
  if (const glm::ivec2 size = _window.Size(); Vec2(size) != Display::Size()) Display::Resize(size);
  _runtime.Step(seconds);
  _renderer.DrawFrame();
  _window.KeepAwake(Application::KeepsScreenAwake());
}

void WindowLoop::Take(const platform::TouchEvent& touch) {
  // Turns y over: in a window 720 high, a touch at y 100 becomes 620.
  const Vec2 position(touch.position.x, static_cast<float>(_window.Size().y) - touch.position.y);
  switch (touch.phase) {
    case platform::TouchEvent::Phase::Down:
      InputFeed::TouchDown(touch.finger, position);
      break;
    case platform::TouchEvent::Phase::Move:
      InputFeed::TouchMove(touch.finger, position);
      break;
    case platform::TouchEvent::Phase::Up:
      InputFeed::TouchUp(touch.finger);
      break;
  }
}

void WindowLoop::Take(const platform::KeyEvent& key) {
  // A key whose name the game does not know is dropped.
  if (const std::optional<Key> known = Keyboard::KeyNamed(key.name)) InputFeed::PressKey(*known);
}

void WindowLoop::Take(const platform::TextEvent& text) { InputFeed::Type(text.text); }

void WindowLoop::Take(const platform::FocusEvent& focus) { _runtime.SetFocused(focus.focused); }

void WindowLoop::Take(const platform::MinimiseEvent& change) {
  // A repeated event changes nothing, so the runtime is told only of real changes.
  if (change.minimised == _minimised) return;
  _minimised = change.minimised;
  _runtime.SetInBackground(_minimised);
  if (_minimised) SoundListener::HoldUntilNextFrame();
  if (!_minimised) _renderer.ShowAgain();
}

void WindowLoop::Take(const platform::ExposeEvent&) { _renderer.ShowAgain(); }

// The events left and this pass's frame are still handled before the loop ends.
void WindowLoop::Take(const platform::CloseEvent&) { _runtime.RequestQuit(); }
