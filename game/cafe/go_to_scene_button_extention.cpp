/*
 * On a click, calls ReleseCafeSorter on the cafe settings and only then switches to the scene set
 * in its field.
 */
#include "game/cafe/go_to_scene_button_extention.h"

#include "engine/content/fields.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/cafe/cafe_setting.h"

void GoToSceneButtonExtention::Click() {
  Fendrel::Settings::CafeSetting::Instance()->ReleseCafeSorter();
  Mirel::SceneLoader::SwitchToScene(_target);
}

void GoToSceneButtonExtention::ListFields(Fields& fields) { fields.Required("target", _target); }
