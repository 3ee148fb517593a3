#pragma once

#include <string>

#include "engine/scene/component.h"

class FairFeedingTray;
class SweetButton;

// The buttons below its object, of which one is chosen for each tray.
class SweetRow : public Component {
 public:
  bool IsOpen() const { return _phase == Phase::Open; }
  bool HasLanded() const { return _phase == Phase::Landed; }
  SweetButton& ButtonFor(const std::string& word) const;

  // Closing also calls back a sweet that is on its way.
  void SetActiveSelection(bool active);
  // Closes the row, and sends that button's sweet to the tray.
  void Choose(SweetButton& button, FairFeedingTray& tray, Action onLanded);

 private:
  enum class Phase { Closed, Open, Landed };

  void OnCreate() override { Enter(Phase::Closed); }

  void Enter(Phase phase);

  Phase _phase = Phase::Closed;
};
