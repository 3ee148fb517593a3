#pragma once

#include <nlohmann/json.hpp>

#include "engine/system/preferences.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/core/progress/unlock_chain.h"
#include "services/ads/ads_manager.h"
#include "services/outside/mediation.h"
#include "services/outside/outside_service.h"
#include "services/service_settings.h"
#include "tests/support/game_test.h"

// The game on an Android device that is online, with the practice game in place of every mini-game.
class ServicesTest : public GameTest {
 protected:
  static constexpr float kUntilManager = 5.1f;

  ServicesTest() {
    options.platform = Platform::Android;
    options.online = true;
    for (const Mirel::Scenes scene : EnumValues<Mirel::Scenes>()) {
      // Menus and other scenes outside the unlock chain keep their real content.
      if (!UnlockChain::PlayedIn(scene)) continue;
      WriteContent(EnumName(scene) + ".scene.yaml", "- {name: Game, template: practice/practice_game}");
    }
  }

  void StartWithManager() {
    Start();
    Wait(kUntilManager);
  }

  // Until it is fully visible.
  void Visit(std::string_view scene) {
    Open(scene);
    Wait(0.6f);
  }

  // False both for an object that does not exist and for one that is switched off.
  static bool Shows(std::string_view path) { return World::Find(path) && World::Find(path)->IsActive(); }
  static Mirel::ADS::MediationSettings& Mediation() { return Mirel::AdsManager::Service().Settings(); }

  // The arguments of each such call, as JSON.
  std::vector<std::string> Calls(std::string_view service, std::string_view call) const {
    std::vector<std::string> calls;
    for (const Happening& each : Events()) {
      // Keeps the order of the events, so back() is the latest call.
      if (each.outside.service == service && each.outside.call == call) calls.push_back(each.outside.arguments);
    }
    return calls;
  }

  // Counts lines, so a line that holds the part twice counts once.
  int TimesLogged(std::string_view part) const {
    const auto holds = [part](const std::string& line) { return Text::Contains(line, part); };
    return static_cast<int>(std::ranges::count_if(LogLines(), holds));
  }
};
