#pragma once

#include "engine/scene/object.h"
#include "game/core/level/a_mono_script.h"

namespace Fendrel::Common {

// A client that an ABasePool hands out.
class IPoolElement : public AMonoScript {
 public:
  void SetActiveObject(bool activeState) { Self().SetOn(activeState); }
};

}  // namespace Fendrel::Common
