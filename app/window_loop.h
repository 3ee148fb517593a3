#pragma once

#include "platform/window.h"

class Renderer;
class Runtime;

// Runs the game in a window: hands in what the player does, and steps and draws at a steady pace.
class WindowLoop {
 public:
  WindowLoop(platform::Window& window, Renderer& renderer, Runtime& runtime);

  // Returns when the game quits, the window is closed or the process is asked to end.
  void Run();

 private:
  void RunFrame(float seconds);

  void Take(const platform::TouchEvent& touch);
  void Take(const platform::KeyEvent& key);
  void Take(const platform::TextEvent& text);
  void Take(const platform::FocusEvent& focus);
  void Take(const platform::MinimiseEvent& change);
  void Take(const platform::ExposeEvent& expose);
  void Take(const platform::CloseEvent& close);

  platform::Window& _window;
  Renderer& _renderer;
  Runtime& _runtime;
  bool _minimised = false;
};
