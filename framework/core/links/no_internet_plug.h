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
  void OnSwitchedOff() override { _action.Stop(); }

  Handle<Object> _plug;
  bool _forAssetBundlesOnly = false;
  RoutineHandle _action;
};

}  // namespace Mirel::Utility
