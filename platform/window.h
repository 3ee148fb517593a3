#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <variant>

struct SDL_Window;
union SDL_Event;

namespace platform {

// A finger, or the mouse while its left button is held.
struct TouchEvent {
  enum class Phase { Down, Move, Up };
  static constexpr int kMouse = -1;

  Phase phase;
  int finger;
  // Pixels from the top left.
  glm::vec2 position;
};

// A key went down. Keys go by name: "Escape", "Up", "Backspace", "Return", "A", "1". A device's back key is "Escape".
struct KeyEvent {
  std::string name;
};

struct TextEvent {
  std::string text;
};

struct FocusEvent {
  bool focused;
};

struct MinimiseEvent {
  bool minimised;
};

// What the window showed was lost, and must be shown again.
struct ExposeEvent {};

// The window's close button, SIGTERM or SIGINT.
struct CloseEvent {};

using WindowEvent = std::variant<TouchEvent, KeyEvent, TextEvent, FocusEvent, MinimiseEvent, ExposeEvent, CloseEvent>;

struct WindowOptions {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  // A window that exists only to draw off the screen, and needs no display.
  bool offscreen = false;
};

// A box with the text and a button, which returns once it is closed. Where there is no display, none is shown.
void ShowMessage(const std::string& title, const std::string& text);

// There can be one at a time.
class Window {
 public:
  // Throws when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // In pixels, also on a display that scales its windows.
  glm::ivec2 Size() const;
  // The next thing that has happened, if any.
  std::optional<WindowEvent> Poll();
  // Whether the display is kept from going to sleep.
  void KeepAwake(bool awake);

 private:
  friend class Gpu;

  std::optional<WindowEvent> Translate(const SDL_Event& event) const;
  TouchEvent MouseTouch(TouchEvent::Phase phase, int x, int y) const;

  SDL_Window* _window = nullptr;
  bool _offscreen = false;
};

}  // namespace platform
