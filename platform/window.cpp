/*
 * Opens the one SDL window, turns SDL's event queue into WindowEvent values and reports sizes in
 * pixels. The constructor chooses a video driver through StartVideo before it creates the window,
 * and the destructor undoes both in reverse. Poll takes events from the queue and passes each to
 * Translate, which hands window, key and finger events to the free functions above it and mouse
 * events to MouseTouch. Mouse and fingers both end up as TouchEvent in drawable pixels, so a
 * caller handles one kind of pointer.
 */
#include "platform/window.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/sdl.h"

namespace platform {
namespace {

using Phase = TouchEvent::Phase;

constexpr glm::ivec2 kSmallestSize{320, 240};

// An empty variable counts as unset, as SDL itself reads it.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Looks only at the environment and does not connect, so a variable that names a dead display
// still counts here and fails later, in SDL_InitSubSystem.
bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

// SDL reads these hints while the video subsystem starts, so they must all be set before
// SDL_InitSubSystem.
void StartVideo(bool offscreen) {
  // A finger would otherwise arrive a second time, as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // A child's first press on an unfocused window should count.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Nobody reads the events of an offscreen window, so signals must keep their usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  if (offscreen) {
    // Override priority beats an SDL_VIDEODRIVER set in the environment, which an ordinary hint
    // would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    // Left to itself, SDL falls back on a window that nobody can see.
    if (!HasDisplay()) {
      throw std::runtime_error("There is no display to open a window on");
    }
    // SDL tries the listed drivers in order. With only WAYLAND_DISPLAY set, x11 finds no server
    // and wayland is tried next; with only DISPLAY set, wayland is not tried at all.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Cannot open the display");
}

// Graphics drivers hold memory for as long as they are loaded; unloaded, it would count as leaked.
void KeepDriversLoaded() {
  std::vector<std::string> names;
  // The names are copied during the walk and opened after it, so that dlopen does not run while
  // the loader is still going through its list.
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        // Anything but zero would end the walk at this library.
        return 0;
      },
      &names);
  // RTLD_NOLOAD loads nothing new: it finds a library that is already present, and RTLD_NODELETE
  // then marks it to stay when its last user closes it.
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

std::optional<WindowEvent> TranslateWindowChange(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return FocusEvent{false};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return MinimiseEvent{true};
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so this too means that it can be seen again.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return MinimiseEvent{false};
    case SDL_WINDOWEVENT_EXPOSED:
      return ExposeEvent{};
    default:
      return std::nullopt;
  }
}

KeyEvent TranslateKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : key.keysym.sym;
  // SDL may reuse the buffer behind this name at its next call; KeyEvent keeps a copy in its
  // string.
  return {SDL_GetKeyName(code)};
}

TouchEvent FingerTouch(Phase phase, const SDL_TouchFingerEvent& touch, glm::vec2 size) {
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result is never negative and
  // cannot be taken for kMouse, which is -1. SDL gives the place as a fraction of the window:
  // (0.5, 0.25) in 1280 by 720 pixels becomes (640, 180).
  return {phase, static_cast<int>(touch.fingerId & SDL_MAX_SINT32), glm::vec2(touch.x, touch.y) * size};
}

}  // namespace

void ShowMessage(const std::string& title, const std::string& text) {
  // Needs no Window: SDL can show this box before video has started, so a failure to open the
  // window can be reported with it.
  if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

Window::Window(const WindowOptions& options) : _offscreen(options.offscreen) {
  StartVideo(options.offscreen);
  // Everything is drawn from back to front.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // With high DPI allowed, the size asked for is in window units, not pixels: on a display that
  // scales by 2, 1280 by 720 gives 2560 by 1440 pixels to draw on.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                             options.size.y, flags);
  if (!_window) ThrowSdlError("Cannot open a window");
  SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
}

Window::~Window() {
  // Must come before the two calls below, which may unload the graphics drivers.
  KeepDriversLoaded();
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

std::optional<WindowEvent> Window::Poll() {
  // Events that mean nothing to the game are skipped here, so an empty result says that the queue
  // is drained, not that one event was ignored. Callers can loop until then.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event)) return translated;
  }
  return std::nullopt;
}

void Window::KeepAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_QUIT:
      return CloseEvent{};
    case SDL_WINDOWEVENT:
      return TranslateWindowChange(event.window);
    case SDL_KEYDOWN:
      // A held key counts once, except Backspace, which goes on deleting.
      if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseTouch(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // Without the left button a moving mouse touches nothing, so hovering is not reported.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return MouseTouch(Phase::Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return FingerTouch(Phase::Down, event.tfinger, Size());
    case SDL_FINGERMOTION:
      return FingerTouch(Phase::Move, event.tfinger, Size());
    case SDL_FINGERUP:
      return FingerTouch(Phase::Up, event.tfinger, Size());
    default:
      return std::nullopt;
  }
}

TouchEvent Window::MouseTouch(Phase phase, int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(_window, &points.x, &points.y);
  // SDL reports the mouse in window units. In a window of 1280 by 720 units and 2560 by 1440
  // pixels, a click at (100, 50) becomes (200, 100).
  return {phase, TouchEvent::kMouse, glm::vec2(x, y) * glm::vec2(Size()) / glm::vec2(points)};
}

}  // namespace platform
