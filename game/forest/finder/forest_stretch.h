#pragma once

#include "engine/scene/component.h"

// One length of the endless forest. The sprite of its object gives its width.
class ForestStretch : public Component {
 public:
  // Puts out the things to find, and takes them away again.
  virtual void ActivateObjects() = 0;
  virtual void ClearPart() = 0;
};
