#pragma once

#include <string>

#include "framework/core/controls/pointer_click_base.h"
#include "framework/core/scenes/scenes.h"

namespace Mirel::SceneManagement {

// Switches scenes when it is clicked. Fields: `target`, `safeTarget` (any scene's name; it wins), `resetGameMode`.
class GoToSceneButton : public PointerClickBase {
 public:
  void Click() override;
  void ListFields(Fields& fields) override;

 private:
  std::string _safeTarget;
  bool _resetGameMode = false;
  Scenes _target = Scenes::None;
};

}  // namespace Mirel::SceneManagement
