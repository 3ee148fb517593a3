/*
 * Opens a finder scene, waits until its search has begun, and gives tests short ways to the
 * controller's kinds and things.
 */
#pragma once

#include "game/core/finding/panel_finder_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/progress/coins_controller.h"
#include "tests/robots/journey.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"

// For the finders that have a panel of logos.
class PanelFinderTest : public MiniGameTest {
 protected:
  static const PanelFinderController& Finder() { return *World::Find<PanelFinderController>(); }
  static const FindItemObject& Kind(int index) { return Finder().ObjectsToFind().at(index); }
  static Object& ThingOfKind(int index) { return *Kind(index).ItemObjectsOnSceene.at(0); }

  void OpenSearch(const std::string& scene) {
    Open(scene);
    // A failed assertion leaves only this helper, so the calling test runs on unless it checks for
    // a fatal failure.
    ASSERT_TRUE(WaitUntil([] { return Finder().IsSearching(); }));
  }
};
