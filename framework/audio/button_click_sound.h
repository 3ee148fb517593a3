#pragma once

#include "engine/scene/component.h"

namespace Mirel {

// Plays the settings' click sound, with a short vibration, when its object is clicked. It also sounds in the pause.
class ButtonClickSound : public Component {
 public:
  static void Play();

 private:
  void OnCreate() override;
};

}  // namespace Mirel
