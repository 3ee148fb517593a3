/*
 * Passes the clicks of the object's Pressable on to Click, as long as this component is enabled at
 * that moment.
 */
#include "framework/core/controls/pointer_click_base.h"

#include "engine/ui/pressable.h"

namespace Mirel {

void PointerClickBase::OnCreate() {
  Pressable::Of(Self()).Clicked.Add(*this, [this] {
    if (IsEnabled()) Click();
  });
}

}  // namespace Mirel
