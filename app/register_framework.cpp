#include "app/components.h"
#include "framework/core/base/destroy_with_delay.h"
#include "framework/core/base/obsoleted_prefab_component.h"
#include "framework/core/scenes/loading_indicators.h"
#include "framework/core/scenes/service_fade.h"
#include "framework/core/screen/alignment.h"
#include "framework/core/screen/safe_area_alignment.h"
#include "framework/core/screen/safe_area_container.h"
#include "framework/core/screen/smart_aspect_ratio.h"
#include "framework/core/views/ordered_game_object.h"

void RegisterFramework(Registry& registry) {
  registry.Add<Mirel::DestroyWithDelay>();
  registry.Add<Mirel::ObsoletedPrefabComponent>();
  registry.Add<Mirel::OrderedGameObject>();
  registry.Add<Mirel::ServiceFade>();
  registry.Add<Mirel::SceneManagement::LoadingIndicator>();
  registry.Add<Mirel::SceneManagement::LoadingPercent>();
  registry.Add<Mirel::SceneManagement::LoadingProgressRect>();
  registry.Add<Mirel::Alignment>();
  registry.Add<Mirel::SmartAspectRatio>();
  registry.Add<Mirel::Utility::SafeAreaAlignment>();
  registry.Add<Mirel::Utility::SafeAreaContainer>();
}
