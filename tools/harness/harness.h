#pragma once

#include <string>
#include <string_view>

#include "tools/headless/headless_run.h"

// The whole game, run headless.
class Harness : public HeadlessRun {
 public:
  // Waits for a running transition, asks the scene loader for the scene, and runs until that transition has completed.
  // It starts the game if need be, and throws if there is no such scene.
  void Open(std::string_view scene);

  const std::string& SceneName() const;
  // Runs until that scene is active and its transition has completed; false if `limit` seconds pass first.
  bool WaitForScene(std::string_view scene, float limit = 30);

  // Where the next Start begins.
  std::string firstScene = "InitScene";

 private:
  std::unique_ptr<Runtime> Launch(RuntimeOptions observed) override;
  void WaitOutTransition();
};
