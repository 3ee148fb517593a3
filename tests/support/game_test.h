#pragma once

#include "engine/engine.h"
#include "tests/support/run_test.h"
#include "tools/harness/fixtures.h"
#include "tools/harness/game_probe.h"
#include "tools/harness/harness.h"

// The whole game, with the fixtures. Nothing runs until Start, StartWithPreferences or Open, so set `options` first.
class GameTest : public RunTest<Harness> {
 protected:
  GameTest() { AddFixtures(options); }

  // Restarts, and opens a scene "Test" written in place.
  void OpenScene(std::string_view yaml) {
    WriteContent("Test.scene.yaml", yaml);
    Restart();
    Open("Test");
  }
};
