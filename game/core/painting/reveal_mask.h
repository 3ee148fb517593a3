#pragma once

#include <memory>
#include <vector>

#include "engine/draw/picture.h"

// A copy of a picture whose pixels are revealed one by one. A revealed pixel has the source's own alpha, so the picture
// keeps its shape; it counts even where that is nothing.
class RevealMask {
 public:
  RevealMask(const Picture& source, float startAlpha);

  PictureRef Copy() const { return _copy; }
  glm::ivec2 Size() const { return _copy->PixelSize(); }
  // Of what the discs and circles have revealed.
  bool ExceedsShare(float share) const;

  void RevealDisc(glm::ivec2 center, int radius);
  // Only the outline.
  void RevealCircle(glm::ivec2 center, int radius);
  void RevealAll();

 private:
  // False if it was revealed already, or lies outside.
  bool Reveal(int x, int y);

  Bitmap _source;
  std::shared_ptr<Picture> _copy;
  std::vector<bool> _revealed;
  int _count = 0;
};
