/*
 * Keeps a dialogue panel in step with the global pause state and turns player input into changes
 * of that state. Escape and a click on the blocker only tell PauseManager; its event then comes
 * back to OnPause, which shows or hides the panel. The subscription and the key listener last from
 * OnSwitchedOn to OnSwitchedOff.
 */
#include "framework/core/pause/pause_panel.h"

#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "framework/core/keys/key_listener.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/scenes/sleepless_scene_offer.h"
#include "framework/outreach/ads_interop.h"

namespace Mirel {

void PausePanel::OnSwitchedOn() {
  DialoguePanel::OnSwitchedOn();
  // The event reports changes only, so a pause that began earlier has to be read here.
  OnPause(PauseManager::IsPaused());
  PauseManager::OnPause().Add(*this, &PausePanel::OnPause);
  if (show_on_esc) KeyListener::AddKey(Key::Escape, {*this, &PausePanel::KeyListener_OnKeyPressed});
}

void PausePanel::OnStart() {
  DialoguePanel::OnStart();
  sleeplessScene = SceneLoader::FindOffer<SceneManagement::SleeplessSceneBaseOffer>();
}

void PausePanel::OnSwitchedOff() {
  DialoguePanel::OnSwitchedOff();
  // Unsubscribing comes first, so that the SetPause(false) below does not call back into a panel
  // that is going off.
  PauseManager::OnPause().Remove(*this, &PausePanel::OnPause);
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  KeyListener::RemoveListener({*this, &PausePanel::KeyListener_OnKeyPressed});
}

void PausePanel::OnPause(bool pause) {
  if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause, true);
}

void PausePanel::KeyListener_OnKeyPressed(Key key) {
  if (key == Key::Escape) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  // Null until OnStart has found such an offer, and for good if there is none.
  if (!sleeplessScene) return;
  Application::KeepScreenAwake(!param && sleeplessScene->IsNotSleep(SceneLoader::GetCurrentSceneName()));
}

void PausePanel::OnAppPause(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::ListFields(Fields& fields) {
  DialoguePanel::ListFields(fields);
  fields.Optional("show_on_esc", show_on_esc);
  fields.Optional("ignore_application_pause", ignore_application_pause);
}

}  // namespace Mirel
