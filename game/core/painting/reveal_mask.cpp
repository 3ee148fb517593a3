/*
 * Keeps the untouched pixels beside a faded copy, and brings the copy back pixel by pixel. Discs
 * and circles both go through Reveal, which reports each pixel as new just once, so overlapping
 * strokes do not inflate the count that ExceedsShare compares.
 */
#include "game/core/painting/reveal_mask.h"

#include <algorithm>

RevealMask::RevealMask(const Picture& source, float startAlpha)
    : _source(source.ReadPixels()), _revealed(_source.pixels.size(), startAlpha >= 1) {
  Bitmap faded = _source;
  for (Bitmap::Pixel& pixel : faded.pixels) {
    // Fading scales the alpha that the pixel has: 200 at a startAlpha of 0.5 becomes 100.
    pixel.a = static_cast<std::uint8_t>(ToInt(pixel.a * std::clamp(startAlpha, 0.f, 1.f)));
  }
  _copy = std::make_shared<Picture>(source.Name(), source.Bounds(), std::move(faded));
}

bool RevealMask::ExceedsShare(float share) const {
  // The share itself is not enough: of 100 pixels at 0.5, 50 give false and 51 give true.
  return static_cast<float>(_count) > share * static_cast<float>(_revealed.size());
}

bool RevealMask::Reveal(int x, int y) {
  if (x < 0 || y < 0 || x >= _source.width || y >= _source.height) return false;
  // Rows lie one after another: at a width of 100, x 3 and y 2 give 203.
  const int index = y * _source.width + x;
  if (_revealed[index]) return false;
  _revealed[index] = true;
  _copy->EditPixels().pixels[index] = _source.pixels[index];
  return true;
}

void RevealMask::RevealDisc(glm::ivec2 center, int radius) {
  for (int y = -radius; y < radius; ++y) {
    for (int x = -radius; x < radius; ++x) {
      if (x * x + y * y <= radius * radius) _count += Reveal(center.x + x, center.y + y);
    }
  }
}

void RevealMask::RevealCircle(glm::ivec2 center, int radius) {
  int x = 0;
  int y = radius;
  // How far the next diagonal step would land outside the circle.
  int delta = 1 - 2 * radius;
  while (y >= 0) {
    // The loop walks one quarter from its top down, and the signs mirror it into the others. Where
    // x or y is 0 the mirrored points coincide, and Reveal counts them once.
    for (const int column : {center.x + x, center.x - x}) {
      for (const int row : {center.y + y, center.y - y}) _count += Reveal(column, row);
    }
    if (delta < 0 && 2 * (delta + y) - 1 <= 0) {
      ++x;
      delta += 2 * x + 1;
    } else if (delta > 0 && 2 * (delta - x) - 1 > 0) {
      --y;
      delta += 1 - 2 * y;
    } else {
      ++x;
      delta += 2 * (x - y);
      --y;
    }
  }
}

void RevealMask::RevealAll() {
  // The count stays as it is, and later strokes find nothing new to add to it.
  _revealed.assign(_revealed.size(), true);
  _copy->EditPixels() = _source;
}
