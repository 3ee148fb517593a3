#pragma once

#include "engine/scene/object.h"

namespace Mirel::Utility {

// Shows an object while the device is offline. Fields: `plug`, `forAssetBundlesOnly`. Commands: Refresh.
class NoInternetPlug : public Component {
 public:
  void Refresh();

  void ListFields(Fields& fields) override;
  Action Command(std::string_view name) override;

 private:
  void OnSwitchedOn() override;
  void OnSwitchedOff() override { action.Stop(); }

  Handle<Object> plug;
  bool forAssetBundlesOnly = false;
  RoutineHandle action;
};

}  // namespace Mirel::Utility
