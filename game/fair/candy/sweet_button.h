#pragma once

#include <string>

#include "engine/scene/component.h"

class FairFeedingTray;

// One of the stand's choices.
class SweetButton : public Component {
 public:
  virtual std::string Word() const = 0;
  // Brings its sweet to the tray. The result completes when the stand has come to rest again.
  virtual Tween MoveToTray(FairFeedingTray& tray) = 0;
  // Ends that at any moment, and restores its props.
  virtual void PutBack() = 0;
};
