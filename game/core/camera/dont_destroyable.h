#pragma once

#include "engine/scene/object.h"

// Keeps its object when other scenes load.
class DontDestroyable : public Component {
 private:
  void OnCreate() override { Self().KeepAcrossScenes(); }
};
