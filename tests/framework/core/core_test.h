#pragma once

#include "framework/core/scenes/loading_indicators.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/scenes/service_fade.h"
#include "framework/core/settings/mirel_settings.h"
#include "tests/support/engine_test.h"

// The framework without the game. The first scene is "Home"; "Yard" and "Shop" exist too.
class CoreTest : public EngineTest {
 protected:
  CoreTest() {
    options.components.Add<Mirel::ServiceFade>();
    options.components.Add<Mirel::SceneManagement::LoadingIndicator>();
    WriteContent("framework/resources/ProjectSettings.yaml", "first_scene_name: Home");
    for (const char* scene : {"Home.scene.yaml", "Yard.scene.yaml", "Shop.scene.yaml"}) {
      WriteContent(scene, "- {name: Main Camera, Camera: {}}");
    }
  }

  // Runs until the transition has completed, and tells where it led.
  std::string Arrival() {
    EXPECT_TRUE(WaitUntil([] { return !Mirel::SceneLoader::IsLoadingLevel(); }));
    return Mirel::SceneLoader::GetCurrentSceneName();
  }
  std::string Travel(std::string_view scene) {
    Mirel::SceneLoader::SwitchToScene(scene);
    return Arrival();
  }

  Owner owner;
  // What has happened, a letter or a word at a time.
  std::string trace;
};
