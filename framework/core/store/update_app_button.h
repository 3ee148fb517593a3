#pragma once

#include "framework/core/controls/pointer_click_base.h"

namespace Mirel {

// Shows only while the store has a newer version, and opens the store's page. No fields.
class UpdateAppButton : public PointerClickBase {
 public:
  void Click() override;

 private:
  void OnCreate() override;
};

}  // namespace Mirel
