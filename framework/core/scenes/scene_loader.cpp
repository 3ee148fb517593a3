/*
 * Holds the one running transition, with the events raised around it, and decides whether another
 * may start. SwitchToScene wraps a scene name in a handler, ApplyTransition stores the handler if
 * the slot is free, and CompleteTransition frees the slot again. In between, an offer can redirect
 * the stored handler through SetTargetScene.
 */
#include "framework/core/scenes/scene_loader.h"

#include "engine/scene/world.h"
#include "framework/core/base/utils.h"
#include "framework/core/scenes/transition_handler_main.h"
#include "framework/core/services/coroutine_handler.h"
#include "framework/core/settings/awake_static.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/outreach/banner_override.h"

namespace Mirel {
namespace SceneManagement {
namespace {

struct Loader {
  // Doubles as the loading flag: a transition is running exactly while this is not null.
  SceneLoaderBase::Transition transition;
  SafeEvent<> screenObscured;
  Event<float> loadProgress;
};

Loader& State() { return Runtime::State<Loader>(); }

void LogTransition(std::string_view verb, const TransitionHandler& handler) {
  SceneLoaderBase::LogMessage(fmt::format("{} {}: {}", verb, Utils::ClassName(typeid(handler)), handler.target_scene));
}

Routine LeaveStartUpScene() {
  // Lets the rest of the frame go first; otherwise the switch could be requested in the middle of
  // the start-up hooks.
  co_await Wait::EndOfFrame();
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::first_scene());
}

}  // namespace

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  // If the game was started in some other scene, it stays there.
  if (GetCurrentSceneName() == zero_scene) CoroutineHandler::Start(LeaveStartUpScene(), false);
}

SceneLoaderBase::Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, float fade_duration) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::string(target_scene), fade_duration));
}

SceneLoaderBase::Transition SceneLoaderBase::ApplyTransition(Transition handler) {
  if (IsLoadingLevel()) {
    LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
  } else if (handler->IsValid()) {
    // Logged before the move, which leaves `handler` empty.
    LogTransition("Apply", *handler);
    State().transition = std::move(handler);
  }
  // After a refusal this is the transition that was already running, perhaps to another scene. If
  // the new handler was invalid, it is null, so callers must check it.
  return State().transition;
}

void SceneLoaderBase::CompleteTransition() {
  // The slot is emptied before the line is logged, and a second call finds null and does nothing.
  // `ended` keeps the handler alive until the logging is over.
  if (const Transition ended = std::exchange(State().transition, nullptr)) LogTransition("Complete", *ended);
}

bool SceneLoaderBase::IsLoadingLevel() { return State().transition != nullptr; }

SceneLoaderBase::Transition SceneLoaderBase::GetTransitionHandler() { return State().transition; }

std::string SceneLoaderBase::GetCurrentSceneName() { return World::ActiveScene().Name(); }

std::string SceneLoaderBase::GetTargetSceneName() {
  return IsLoadingLevel() ? State().transition->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(std::string_view scene) {
  if (IsLoadingLevel()) {
    // From here on GetTargetSceneName returns the new name, so whoever still needs the old
    // destination must have kept it.
    State().transition->target_scene = scene;
  } else {
    LogMessage("You can set the target scene only when switching the scene transition.", true);
  }
}

std::string SceneLoaderBase::first_scene() { return MirelSettings::settings().first_scene_name; }

float SceneLoaderBase::transition_duration() { return MirelSettings::settings().transition_duration; }

SafeEvent<>& SceneLoaderBase::OnScreenObscured() { return State().screenObscured; }

Event<float>& SceneLoaderBase::OnLoadProgressChange() { return State().loadProgress; }

void SceneLoaderBase::ScreenObscured() {
  LogMessage("Call Screen Obscured event");
  OnScreenObscured().Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  // One Attempt wraps the whole raise, not each listener.
  Utils::Attempt(fmt::format("{}OnLoadProgressChange Error:", kLogTag),
                 [&] { OnLoadProgressChange().RaiseUnguarded(percent); });
}

void SceneLoaderBase::LogMessage(std::string_view msg, bool error) {
  if (error) {
    Log::Error("{}{}", kLogTag, msg);
  } else if (MirelSettings::settings().scene_loader_debug) {
    Log::Info("{}{}", kLogTag, msg);
  }
}

}  // namespace SceneManagement

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
  // The enumerator's name is the scene's name, so the two must be spelled alike.
  return SwitchToScene(EnumName(target_scene), fade_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, BannerPosition position) {
  AdsInterop::BannerOverride()(visible, position);
}

}  // namespace Mirel
