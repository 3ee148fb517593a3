/*
 * Puts a run of the game together. The registry and the preference rules are filled first, because
 * the Runtime takes them over with the options. The scene offers come next, then the first scene
 * is loaded, and the start-up hooks run around that load in the order written. The caller owns the
 * returned Runtime and steps it, as WindowLoop does.
 */
#include "app/game.h"

#include "app/components.h"
#include "engine/scene/world.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/pause/tween_init.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/scenes/sleepless_scene_offer.h"
#include "framework/core/settings/awake_static.h"
#include "framework/core/store/check_version_module.h"
#include "framework/localization/localization_resources.h"
#include "game/core/hud/pop_up_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/core/progress/coins_controller.h"
#include "services/ads/ads_manager.h"
#include "services/ads/interstitial_ads_offer.h"
#include "services/ads/small_banner_lifecycle.h"
#include "services/analytics/analytics_cloud_log.h"
#include "services/analytics/analytics_engine_log.h"
#include "services/outside/android_bridge.h"
#include "services/outside/local_mediator.h"
#include "services/rate/rate_me_offer.h"

using namespace Mirel;

namespace {

// The counter's members are handed in from PopUpController here, which is where the rating plugin
// and the game's pop-ups are tied together.
std::unique_ptr<ISceneOffer> MakeRateMeOffer() {
  return std::make_unique<RateMePlugin::RateMeOffer>(
      RateMePlugin::PopUpCounter{.timesShown = PopUpController::timesShown,
                                 .isUsed = PopUpController::rateMeShownOnLastCounter,
                                 .setUsed = PopUpController::SetRateMeShownOnLastCounter});
}

}  // namespace

void RegisterComponents(Registry& registry) {
  RegisterFramework(registry);
  RegisterServices(registry);
  RegisterCore(registry);
  RegisterCafe(registry);
  RegisterForest(registry);
  RegisterFair(registry);
  RegisterBeach(registry);
  RegisterCircus(registry);
}

std::unique_ptr<Runtime> StartGame(RuntimeOptions options, std::string_view scene) {
  // The components and the rules have to go in before the options are moved into the Runtime
  // below; added later, they would land in a moved-from object.
  RegisterComponents(options.components);
  CoinsController::AddPreferenceRules(options.preferences);
  AgeController::AddPreferenceRules(options.preferences);
  auto runtime = std::make_unique<Runtime>(std::move(options));
  // The offers are in place before the first scene loads, so that load already finds them
  // registered.
  SceneLoader::RegisterOffer<SceneManagement::SleeplessSceneOffer>();
  SceneLoader::RegisterOffer(MakeRateMeOffer);
  SceneLoader::RegisterOffer<SceneManagement::InterstitialAdsOffer>();
  AndroidBridge::CarryVibration();
  ADS::LocalMediator::PrepareBanner();
  // This hook runs before the scene is loaded, and the ones below run after it. Moving a hook
  // across LoadNow changes whether it meets a loaded scene.
  AwakeStatic::RunHook(AnalyticsLog::AnalyticsEngineLog::Subscrbe);
  World::LoadNow(scene);
  AwakeStatic::RunHook(SceneLoader::StaticAwake);
  AwakeStatic::RunHook(PauseManager::StaticAwake);
  AwakeStatic::RunHook(Localization::InitLocalization);
  AwakeStatic::RunHook(TweenInit::InitDefault);
  AwakeStatic::RunHook(CheckVersionModule::StaticAwake);
  AwakeStatic::RunHook(ADS::SmallBannerLifecycle::StaticAwake);
  AwakeStatic::RunHook(AdsManager::AwakeManager);
  AwakeStatic::RunHook(AnalyticsLog::AnalyticsCloudLog::Subscribe);
  return runtime;
}
