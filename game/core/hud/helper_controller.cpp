/*
 * Keeps a single controller across scenes and gives it a new, switched-off pointer when the last
 * one has gone with its scene. Hide makes the controller on first use, and OnCreate enters it in
 * the run's state.
 */
#include "game/core/hud/helper_controller.h"

#include "engine/scene/world.h"
#include "game/core/hud/kept_instance.h"

namespace {

constexpr char kObjectName[] = "HelperInstance";

struct Kept {
  Handle<HelperController> instance;
};

}  // namespace

void HelperController::Hide() {
  // A reference to the slot, not a copy: adding the component runs OnCreate, which fills the slot,
  // and the lines below then see the new instance.
  const Handle<HelperController>& instance = Runtime::State<Kept>().instance;
  if (!instance) World::Create(kObjectName).Add<HelperController>();
  instance->Self().SetName(kObjectName);
  if (instance->_helperInstance) instance->_helperInstance->SetOn(false);
}

void HelperController::OnCreate() {
  Handle<HelperController>& instance = Runtime::State<Kept>().instance;
  if (instance) {
    Self().Destroy();
    return;
  }
  instance = *this;
  _helperPrefab = RequiredTemplate("Game/Prefabs/HelperPrefab");
  Self().KeepAcrossScenes();
  MakePointer();
  World::SceneLoaded().Add(*this, [this](const std::string&) { MakePointer(); });
}

void HelperController::MakePointer() {
  // The scene that made this controller has its pointer already when it reports that it has loaded.
  if (_helperInstance) return;
  _helperInstance = Spawn(*_helperPrefab);
  _helperInstance->SetOn(false);
}
