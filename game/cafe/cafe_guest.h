#pragma once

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
  float patienceAmount() const { return _patienceAmount; }

 protected:
  // A fiftieth of a second of waiting costs `decreaseValue`.
  void FillPatience(float decreaseValue);
  // Shows the patience as the line's x scale, and takes this frame's share off it.
  void DecreesePatience(Object& progressLine);

 private:
  float _patienceAmount = 1;
  float _patienceDecValue = 0;
};

// One of two giggles.
void PlayLaugh();
void StopLaugh();

}  // namespace Fendrel::Objects
