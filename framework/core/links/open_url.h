#pragma once

#include <string>

#include "framework/core/controls/pointer_click_base.h"

namespace Mirel {

// A click opens an address, if there is one. Fields: `URL`, `overrideForIOS`.
class OpenURL : public PointerClickBase {
 public:
  void Click() override;
  void ListFields(Fields& fields) override;

 private:
  std::string URL;
  std::string overrideForIOS;
};

}  // namespace Mirel
