#pragma once

#include "engine/scene/component.h"

namespace Mirel {

// Base of an interface element that does something when its rectangle is clicked. A Button beside it gives it the
// pressed look, and stops the clicks while it is not interactable. An override of OnCreate calls this one first.
class PointerClickBase : public Component {
 public:
  virtual void Click() = 0;

 protected:
  void OnCreate() override;
};

}  // namespace Mirel
