#pragma once

#include "engine/engine.h"
#include "tests/support/run_test.h"

// A bare Runtime with an empty scene, over content/ and tests/content/. It runs when the test begins: change `options`
// (add components, say) in a derived constructor, or in the test before a Restart or LoadScene.
class EngineTest : public RunTest<HeadlessRun> {
 protected:
  EngineTest() { options.content.push_back(TestContent()); }

  void SetUp() override { Start(); }

  // Restarts, and loads a scene "Test" written in place.
  void LoadScene(std::string_view yaml) {
    WriteContent("Test.scene.yaml", yaml);
    Restart();
    World::LoadNow("Test");
  }
};
