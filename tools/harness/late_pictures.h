#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/owner.h"

// Notes each picture file that is needed outside a transition, when decoding it would stall a frame of play.
// It watches the running game, drawn or not, from when it is made.
class LatePictures : public Owner {
 public:
  LatePictures();

  // Each is "scene: file".
  const std::vector<std::string>& Names() const { return _names; }

 private:
  void Note(const Picture& picture);

  std::vector<std::string> _names;
};
