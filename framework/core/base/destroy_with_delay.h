#pragma once

#include "engine/scene/component.h"

namespace Mirel {

// Destroys its object some time after the command "OnStart". Fields: `seconds` (3).
class DestroyWithDelay : public Component {
 public:
  void ListFields(Fields& fields) override;
  Action Command(std::string_view name) override;

 private:
  float _seconds = 3;
};

}  // namespace Mirel
