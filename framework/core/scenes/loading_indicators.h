#pragma once

#include "engine/scene/component.h"

namespace Mirel::SceneManagement {

// Shows the scene loader's progress while it is switched on. None of these has fields.
class LoadProgressDisplay : public Component {
 protected:
  virtual void Show(float progress) = 0;
  virtual void Reset() { Show(0); }

 private:
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
};

// As the amount of its object's Image.
class LoadingIndicator : public LoadProgressDisplay {
  void Show(float progress) override;
};

// As a percentage in its object's Label.
class LoadingPercent : public LoadProgressDisplay {
  void Show(float progress) override;
  void Reset() override;
};

// As the share of its parent's width that its object's UiRect spans.
class LoadingProgressRect : public LoadProgressDisplay {
  void Show(float progress) override;
};

}  // namespace Mirel::SceneManagement
