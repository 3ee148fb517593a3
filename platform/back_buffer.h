#pragma once

#include <functional>

struct SDL_Window;

namespace platform {

// The oldest back buffer that a frame is painted over, by the changes of the frames it missed. One older still is
// painted whole.
constexpr int kOldestAgePaintedOver = 5;

// What a window's back buffer holds when a frame begins.
struct BackBuffer {
  // How many frames ago what it holds was shown, as the driver says: 1 for the last one. 0 where it cannot say.
  int age = 0;
  // Whether showing a frame is known to copy it to the screen and leave it in the back buffer, which then holds the
  // last one. A driver that says an age knows better: one that swaps between buffers may fill on the processor too.
  bool copies = false;

  // How many frames ago what it holds was shown, as far as is known; 0 where nothing is.
  int Age() const { return age > 0 ? age : copies ? 1 : 0; }
  // Whether it can be drawn over, or only painted anew.
  bool Known() const { return Age() > 0; }
  // Whether it holds the last frame, so that what that frame painted can be read back.
  bool HoldsLast() const { return Age() == 1; }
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
