#pragma once

#include "framework/core/controls/pointer_click_base.h"
#include "framework/core/scenes/scenes.h"

// A button that gives up the pizza game and leaves for another scene. Field: `target`.
class GoToSceneButtonExtention : public Mirel::PointerClickBase {
 public:
  void Click() override;
  void ListFields(Fields& fields) override;

 private:
  Mirel::Scenes _target = Mirel::Scenes::None;
};
