#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw/sketch.h"

// The first calls of the frames, once they have changed little for a while, painted in a layer that the GPU keeps: a
// box that is painted again, away from where they have changed since, starts with a copy of it, pixel for pixel, which
// costs less than painting them.
class KeptLayer {
 public:
  // Follows a frame that changed from `shown`: lets go of a layer that has changed too much since it was painted, and
  // counts how long the first calls have stayed much the same.
  void Follow(platform::Gpu& gpu, const Sketch& sketch, const Sketch& shown);
  // Whether the first calls have stayed the same long enough to be painted into a layer, where none is kept.
  bool IsDue() const;
  // Paints the layer's calls alone over the whole frame, and keeps them as the layer.
  void Paint(platform::Gpu& gpu, const Sketch& sketch);
  // How many of the first calls a box of the frame can take from the layer: none where they have changed since.
  std::size_t CallsFor(const PixelBox& box) const;
  void Forget(platform::Gpu& gpu);

 private:
  // What the layer was painted from, how many of its first calls it holds, and where those differ now.
  Sketch _painted;
  std::size_t _calls = 0;
  std::vector<PixelBox> _damage;
  // How many first calls the frames have had much the same as the one before each, the fewest, for how many frames.
  std::size_t _steadyCalls = 0;
  int _steadyFrames = 0;
};
