#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "services/rate/rate_me_module.h"

namespace RateMePlugin {

// Puts the dialog's text on its object's Label.
class TextScript : public Component {
  void OnSwitchedOn() override { Self().Get<Label>().SetText(RateMeModule::GetLocalisedText()); }
};

}  // namespace RateMePlugin
