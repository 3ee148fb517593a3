#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/time/routine.h"
#include "framework/core/base/safe_event.h"
#include "framework/core/scenes/scene_offer.h"
#include "framework/core/scenes/scenes.h"

namespace Mirel {

class ILoadable;
enum class BannerPosition;

namespace SceneManagement {

class TransitionHandler;

// The one way to change scenes: cover the screen, ask the offers, wait for the loadables, load, uncover.
class SceneLoaderBase {
 public:
  using Transition = std::shared_ptr<TransitionHandler>;
  using OfferFactory = std::function<std::unique_ptr<ISceneOffer>()>;

  static constexpr std::string_view zero_scene = "InitScene";
  static constexpr std::string_view none_scene = "None";
  static constexpr char kLogTag[] = "SceneLoader ► ";

  // The start-up hook: leaves the start-up scene for the first one.
  static void StaticAwake();

  // Both refuse, with an error line, while a transition runs, and return the one that runs afterwards, or null.
  // A negative duration means that of the settings.
  static Transition SwitchToScene(std::string_view target_scene, float fade_duration = -1);
  static Transition ApplyTransition(Transition handler);

  // From a transition's acceptance until the screen starts to clear.
  static bool IsLoadingLevel();
  static Transition GetTransitionHandler();

  static std::string GetCurrentSceneName();
  // The current scene while no transition runs.
  static std::string GetTargetSceneName();
  static void SetTargetScene(std::string_view scene);
  // Where the player was going when an offer stepped in.
  static std::string GetSuspendedSceneName();

  static std::string first_scene();
  static float transition_duration();

  // The screen is covered, and the offers are about to be asked.
  static SafeEvent<>& OnScreenObscured();
  // From 0 to 1.
  static Event<float>& OnLoadProgressChange();

  // Offers are registered at start-up, and made when they are first needed.
  static void RegisterOffer(OfferFactory make);
  template <std::derived_from<ISceneOffer> T>
  static void RegisterOffer() {
    RegisterOffer([] { return std::make_unique<T>(); });
  }
  // The T of the lowest priority, or null.
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    for (const auto& offer : Offers()) {
      if (auto found = std::dynamic_pointer_cast<T>(offer)) return found;
    }
    return nullptr;
  }

  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static bool IsResourcesAreWaiting();

  // For transitions, offers and loadables.
  static void ScreenObscured();
  static OfferReply CheckAllOffers(const std::string& current_scene, const std::string& target_scene);
  static Routine LoadResourcesAction();
  static void ChangeLoadProgress(float percent);
  static void CompleteTransition();
  // Other lines than errors are written only with scene_loader_debug.
  static void LogMessage(std::string_view msg, bool error = false);

 private:
  // By rising priority.
  static std::vector<std::shared_ptr<ISceneOffer>>& Offers();
};

}  // namespace SceneManagement

class SceneLoader : public SceneManagement::SceneLoaderBase {
 public:
  using SceneLoaderBase::SwitchToScene;
  static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1);
  // Forces the banner to show or hide, and its place, the next time that it is decided. Does nothing without a banner.
  static void OverrideBannerSettings(std::optional<bool> visible, BannerPosition position);
};

}  // namespace Mirel
