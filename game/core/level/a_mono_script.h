#pragma once

#include "engine/scene/component.h"

namespace Fendrel::Common {

// The base of the cafe's and the candy stand's levels, pools and clients.
class AMonoScript : public Component {
 protected:
  // When it is created, and before its first frame.
  virtual void InitAwake() {}
  virtual void InitStart() {}

 private:
  void OnCreate() final { InitAwake(); }
  void OnStart() final { InitStart(); }
};

}  // namespace Fendrel::Common
