#include "app/components.h"
#include "game/cafe/cafe_setting.h"
#include "game/cafe/go_to_scene_button_extention.h"
#include "game/cafe/tutorial_controller.h"

void RegisterCafe(Registry& registry) {
  registry.Add<Fendrel::Settings::CafeSetting>();
  registry.Add<Fendrel::Tutorials::TutorialController>();
  registry.Add<GoToSceneButtonExtention>();
}
