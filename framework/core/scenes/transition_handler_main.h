#pragma once

#include "framework/core/scenes/transition_handler.h"

struct SceneLoad;

namespace Mirel::SceneManagement {

// Fades out, loads the target scene or else the first one, and fades back in.
class TransitionHandlerMain : public TransitionHandler {
 public:
  using TransitionHandler::TransitionHandler;

 private:
  void PrepareTransition() override;
  Routine LoadAction() override;

  void ChangeScene();
  // Null if neither scene exists.
  std::shared_ptr<SceneLoad> LoadTargetOrFirstScene();
};

}  // namespace Mirel::SceneManagement
