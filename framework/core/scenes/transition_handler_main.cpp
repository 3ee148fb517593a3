/*
 * Runs the default transition: it darkens the screen, lets the offers have their turn, then loads
 * behind the cover while reporting progress. ChangeScene is the fade's callback and leads through
 * the base class to LoadAction, which ends in Complete.
 */
#include "framework/core/scenes/transition_handler_main.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "framework/core/panels/warning_panel.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/scenes/service_fade.h"

namespace Mirel::SceneManagement {
namespace {

constexpr float kFirstProgress = 0.01f;
constexpr float kProgressLead = 0.05f;

}  // namespace

void TransitionHandlerMain::PrepareTransition() {
  SceneLoader::LogMessage("Prepare default transition");
  ServiceFade::FadeScreen(1, fade_in_duration, {*this, &TransitionHandlerMain::ChangeScene}, fade_color);
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers(SceneLoader::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoader::ChangeLoadProgress(kFirstProgress);
  if (handle_loadables) {
    Routine resources = SceneLoader::LoadResourcesAction();
    co_await resources;
  }

  const std::shared_ptr<SceneLoad> operation = LoadTargetOrFirstScene();
  if (!operation) {
    SceneLoader::LogMessage("First scene " + target_scene + " are not found.", true);
    WarningPanel::ShowNoConnection(true, true);
    co_return;
  }
  while (!operation->done) {
    // Passed on every frame, so a scene held back by allow_done_transition can be let in later by
    // setting it to true.
    operation->mayActivate = allow_done_transition;
    // Runs a little ahead of the real progress and stops at 1: 0.5 is reported as 0.55, and 0.97
    // as 1.
    SceneLoader::ChangeLoadProgress(std::min(operation->progress + kProgressLead, 1.f));
    co_await Wait::NextFrame();
  }
  SceneLoader::ChangeLoadProgress(1);
  while (Text::Lower(SceneLoader::GetCurrentSceneName()) != Text::Lower(target_scene)) co_await Wait::NextFrame();
  Complete();
}

std::shared_ptr<SceneLoad> TransitionHandlerMain::LoadTargetOrFirstScene() {
  SceneLoader::LogMessage("Load target scene: " + target_scene);
  if (auto operation = World::Load(target_scene)) return operation;
  // The target itself is replaced, because LoadAction waits until the current scene bears this
  // name.
  target_scene = SceneLoader::first_scene();
  return World::Load(target_scene);
}

}  // namespace Mirel::SceneManagement
