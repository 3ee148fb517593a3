#pragma once

#include "game/core/customers/patience.h"
#include "game/core/level/i_pool_element.h"

namespace Fendrel::Objects {

// A guest who calls from the queue to be tapped, and later waits for as long as its patience lasts.
// It has a collider, and the children "character" and "spotlight".
class CafeGuest : public Common::IPoolElement {
 public:
  // It stands out of the dimmed room and takes taps.
  virtual void Call();
  void StopCalling();

  // From 1 down to 0.
  float patienceAmount() const { return _patience.Amount(); }

 protected:
  void FillPatience(float decreaseValue) { _patience = Patience(decreaseValue); }
  // Shows the patience as the line's x scale, and takes this frame's share off it.
  void DecreesePatience(Object& progressLine);

 private:
  Patience _patience;
};

}  // namespace Fendrel::Objects
