#pragma once

#include <functional>

struct SDL_Window;

namespace platform {

// What a window's back buffer holds when a frame begins.
struct BackBuffer {
  // How many frames ago what it holds was shown: 1 for the last one. 0 where the driver cannot say.
  int age = 0;
  // Whether showing a frame copies it to the screen and leaves it in the back buffer, which then always holds the last.
  bool copies = false;

  // Whether it can be drawn over, or only painted anew.
  bool Known() const { return copies || age > 0; }
  // Whether it holds the last frame, so that what that frame painted can be read back.
  bool HoldsLast() const { return copies || age == 1; }
};

// Asks the driver of the window's OpenGL context, which must be current, how old its back buffer is at each frame.
class BackBufferAges {
 public:
  BackBufferAges();
  BackBuffer Next() const;

 private:
  // Null where the driver cannot say.
  std::function<int()> _age;
  bool _copies = false;
};

}  // namespace platform
