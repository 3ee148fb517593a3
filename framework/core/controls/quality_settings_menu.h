#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;
class UiRect;

namespace Mirel {

class PointerClickHandler;

// Steps through the quality levels. The choice is stored at once, and takes effect when the menu is switched off.
// Fields: `levelName`, `fillProgress`, `increaseLevel`, `decreaseLevel`.
class QualitySettingsMenu : public Component {
 public:
  int targetLevel() const { return _targetLevel; }
  void SetLevel(int level);
  void IncreaseLevel() { SetLevel(_targetLevel + 1); }
  void DecreseLevel() { SetLevel(_targetLevel - 1); }
  virtual std::string GetLevelName(int level) const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;

  Handle<Label> levelName;
  Handle<UiRect> fillProgress;
  Handle<PointerClickHandler> increaseLevel;
  Handle<PointerClickHandler> decreaseLevel;
  int _targetLevel = 0;
};

}  // namespace Mirel
