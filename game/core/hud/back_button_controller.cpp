/*
 * Keeps one button alive over scene changes and sets its corner, picture, tint and visibility anew
 * for each scene. OnCreate does this once itself and then whenever a scene has loaded; LoadButton
 * sets whole values and adds nothing up, so a repeat for the same scene changes nothing. Hide and
 * Show fade the picture in between, and a press leads one step up unless a scene is already
 * loading.
 */
#include "game/core/hud/back_button_controller.h"

#include "engine/engine.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/core/progress/unlock_chain.h"
#include "game/core/scene/prototype_helpers.h"
#include "game/core/sound/audio_player.h"

using Mirel::Scenes;

namespace {

constexpr float kMargin = 10;
constexpr float kFadeSeconds = 0.5f;

struct Kept {
  Handle<BackButtonController> instance;
};

bool ShowsIn(Scenes scene) {
  return scene == Scenes::LevelSelection || scene == Scenes::Jukebox || UnlockChain::PlayedIn(scene);
}

}  // namespace

Handle<BackButtonController> BackButtonController::Instance() { return Runtime::State<Kept>().instance; }

void BackButtonController::OnCreate() {
  // A further button leaves here, before it subscribes to anything, so that the first one alone
  // reacts to scenes and presses.
  if (Instance()) {
    Self().SetOn(false);
    Self().Destroy();
    return;
  }
  Runtime::State<Kept>().instance = *this;
  Self().KeepAcrossScenes();
  _backButton->Clicked.Add(*this, &BackButtonController::OnPressBack);
  World::SceneLoaded().Add(*this, [this](const std::string&) { LoadButton(); });
  LoadButton();
}

void BackButtonController::LoadButton() {
  const Scenes scene = PrototypeHelpers::GetCurrentScene();
  // In these two scenes the button goes to the lower right, whatever the default.
  const bool topIsTaken = scene == Scenes::CircusCooking || scene == Scenes::CafeCooking;
  MoveToCorner(topIsTaken ? Position::BottomRight : _defaultPosition);

  // A fade begun in the last scene would otherwise go on changing the tint set below.
  KillTweens();
  _backButton->SetInteractable(true);
  Image& image = _backButton->Self().Get<Image>();
  image.SetTint(kWhite);
  image.Show(scene == Scenes::LevelSelection ? _homeSprite : _backSprite);
  _backButton->Self().SetOn(ShowsIn(scene));
}

void BackButtonController::MoveToCorner(Position corner) {
  const bool right = corner == Position::UpRight || corner == Position::BottomRight;
  const bool up = corner == Position::UpLeft || corner == Position::UpRight;
  const Vec2 anchor(right ? 1 : 0, up ? 1 : 0);
  UiRect& rect = _backButton->Self().Get<UiRect>();
  rect.SetAnchor(anchor);
  rect.SetPivot(anchor);
  // Anchor and pivot share the corner, so the margin is measured inwards from it: BottomRight
  // gives the anchor (1, 0) and the offset (-10, 10).
  rect.Self().SetLocalPosition({right ? -kMargin : kMargin, up ? -kMargin : kMargin});
}

void BackButtonController::Hide() {
  // Presses stop at once, not when the fade has ended.
  _backButton->SetInteractable(false);
  Fade(0);
}

void BackButtonController::Show() {
  // A Hide during this fade kills the tween, and with it the completion that would let presses in
  // again.
  Fade(1).OnComplete([this] { _backButton->SetInteractable(true); });
}

Tween BackButtonController::Fade(float alpha) {
  KillTweens();
  return FadeTo(_backButton->Self().Get<Image>(), alpha, kFadeSeconds);
}

void BackButtonController::OnPressBack() {
  // The cover takes the touches only from the frame after a scene was asked for.
  if (Mirel::SceneLoader::IsLoadingLevel()) return;
  AudioPlayer::Instance().Play("knopka");
  const bool onMap = PrototypeHelpers::GetCurrentScene() == Scenes::LevelSelection;
  Mirel::SceneLoader::SwitchToScene(onMap ? Scenes::MainMenu : Scenes::LevelSelection);
}

void BackButtonController::ListFields(Fields& fields) {
  fields.Required("backButton", _backButton);
  fields.Required("homeSprite", _homeSprite);
  fields.Required("backSprite", _backSprite);
  fields.Optional("defaultPosition", _defaultPosition);
}

Action BackButtonController::Command(std::string_view name) {
  if (name == "Hide") return [this] { Hide(); };
  if (name == "Show") return [this] { Show(); };
  return {};
}
