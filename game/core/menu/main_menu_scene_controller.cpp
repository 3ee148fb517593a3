/*
 * Runs the first scene: it starts the music, connects the buttons, and keeps a timer that makes
 * the chef speak now and then. Either age button stores its age and leads to the map, and the
 * jukebox button leads to the jukebox. The tab is no button but a collider in the world, so
 * SUpdate checks for presses on it.
 */
#include "game/core/menu/main_menu_scene_controller.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/core/sound/audio_manager.h"
#include "game/core/sound/audio_player.h"

using Mirel::SceneLoader;
using Mirel::Scenes;

namespace {

constexpr Vec2 kButtonPunch{0.1f, 0.1f};
constexpr float kButtonPunchTime = 2;

}  // namespace

void MainMenuSceneController::ListFields(Fields& fields) {
  BaseSceneController::ListFields(fields);
  fields.Required("jukeboxButton", _jukeboxButton);
  fields.Required("twoPlusButton", _twoPlusButton);
  fields.Required("fivePlusButton", _fivePlusButton);
  fields.Required("tabAnimator", _tabAnimator);
  fields.Required("chefAnimator", _chefAnimator);
  fields.Optional("minHelperDelay", _minHelperDelay);
  fields.Optional("maxHelperDelay", _maxHelperDelay);
}

void MainMenuSceneController::OnCreate() {
  AudioManager::Instance().PlayAvailableMusic();
  SetButtonsActiveState(true);
  _twoPlusButton->Clicked.Add(*this, &MainMenuSceneController::OnClickTwoPlus);
  _fivePlusButton->Clicked.Add(*this, &MainMenuSceneController::OnClickFivePlus);
  _jukeboxButton->Clicked.Add(*this, &MainMenuSceneController::OnClickJukebox);
  SayHi();
}

void MainMenuSceneController::SUpdate() {
  // Set anew each frame from the player itself, so the chef's mouth follows any speech, whoever
  // started it.
  _chefAnimator->SetFlag("talking", AudioPlayer::Instance().IsSpeechPlaying());
  // A press on the interface must not reach the tab that may lie behind it.
  if (!mouseDown || Interface::Covers(Pointer::Position())) return;
  if (IsTouchingColliderWorld(_tabAnimator->Self().Get<Collider>())) OnClickTab();
}

void MainMenuSceneController::SayHi() {
  // Each call waits once and then calls itself, which draws a new delay. With the default fields
  // the first greeting comes after 15 to 25 seconds. The next delay counts from the start of a
  // greeting, not from its end.
  After(Random::Float(_minHelperDelay, _maxHelperDelay), Clock::Game, [this] {
    AudioPlayer::Instance().PlaySpeech(phrazes.Get());
    SayHi();
  });
}

void MainMenuSceneController::SetButtonsActiveState(bool state) {
  _twoPlusButton->SetInteractable(state);
  _fivePlusButton->SetInteractable(state);
}

void MainMenuSceneController::OnClickTwoPlus() { OnClickAge(Age::AGE_TWO_PLUS, *_twoPlusButton); }

void MainMenuSceneController::OnClickFivePlus() { OnClickAge(Age::AGE_FIVE_PLUS, *_fivePlusButton); }

void MainMenuSceneController::OnClickAge(Age age, Button& button) {
  // Both age buttons go dead first, so a second tap during the switch cannot choose the other age.
  SetButtonsActiveState(false);
  AudioPlayer::Instance().Play("knopka");
  // The age is stored before the switch is asked for, so it is in place when the map loads.
  AgeController::SetAge(age);
  PunchScale(button, kButtonPunch, kButtonPunchTime);
  SceneLoader::SwitchToScene(Scenes::LevelSelection);
}

void MainMenuSceneController::OnClickJukebox() {
  PunchScale(*_jukeboxButton, kButtonPunch, kButtonPunchTime);
  SceneLoader::SwitchToScene(Scenes::Jukebox);
}

void MainMenuSceneController::OnClickTab() {
  _tabAnimator->PlayState("tap", 0);
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
}
