#pragma once

#include <memory>

#include "engine/touch/input.h"
#include "framework/core/panels/dialogue_panel.h"

namespace Mirel {

namespace SceneManagement {
class SleeplessSceneBaseOffer;
}

// Open while the game is paused; switching it off ends the pause. Fields: `show_on_esc`, the back key toggles the pause
// (true); `ignore_application_pause`, else the game stays paused after the background (true); those of DialoguePanel.
class PausePanel : public DialoguePanel {
 public:
  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

  void OnAppPause(bool paused) override;
  void ListFields(Fields& fields) override;

 private:
  void OnStart() override;
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  void OnBlockerClick() override;
  void ShowPannel(bool param, bool use_tween) override;

  void OnPause(bool pause);
  void KeyListener_OnKeyPressed(Key key);

  bool show_on_esc = true;
  bool ignore_application_pause = true;
  std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> sleeplessScene;
};

}  // namespace Mirel
