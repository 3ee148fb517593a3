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

using namespace Mirel;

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
  RegisterComponents(options.components);
  auto runtime = std::make_unique<Runtime>(std::move(options));
  SceneLoader::RegisterOffer<SceneManagement::SleeplessSceneOffer>();
  World::LoadNow(scene);
  AwakeStatic::RunHook(SceneLoader::StaticAwake);
  AwakeStatic::RunHook(PauseManager::StaticAwake);
  AwakeStatic::RunHook(Localization::InitLocalization);
  AwakeStatic::RunHook(TweenInit::InitDefault);
  AwakeStatic::RunHook(CheckVersionModule::StaticAwake);
  return runtime;
}
