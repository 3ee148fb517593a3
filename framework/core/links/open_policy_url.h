#pragma once

#include <string>

#include "framework/core/controls/pointer_click_base.h"

namespace Mirel {

// A click opens the settings' privacy policy. Without that address its object hides. Fields: `openTermsOfUse`.
class OpenPolicyURL : public PointerClickBase {
 public:
  std::string GetURL() const;

  void Click() override;
  void ListFields(Fields& fields) override;

 private:
  void OnStart() override;

  bool openTermsOfUse = false;
};

}  // namespace Mirel
