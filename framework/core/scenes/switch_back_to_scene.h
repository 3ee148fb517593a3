#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/touch/input.h"
#include "framework/core/scenes/scenes.h"

namespace Mirel::SceneManagement {

// Switches scenes on the back key, or on the command "Action".
// Fields: `target_scene`, `sceneName` (any scene's name; it wins).
class SwitchBackToScene : public Component {
 public:
  void Action() const;

  void ListFields(Fields& fields) override;
  ::Action Command(std::string_view name) override;

 private:
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  void ProcessKey(Key key);

  std::string _sceneName;
  Scenes _targetScene = Scenes::None;
};

}  // namespace Mirel::SceneManagement
