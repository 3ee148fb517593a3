/*
 * Keeps a single CafeSetting for the whole run: the first copy stores itself in the runtime state
 * and later ones destroy themselves. The kept one sees to the camera after each scene load.
 */
#include "game/cafe/cafe_setting.h"

#include "engine/engine.h"
#include "engine/runtime.h"
#include "game/core/camera/camera_helper.h"

namespace Fendrel::Settings {

namespace {

struct Kept {
  Handle<CafeSetting> setting;
};

void FitCamera() {
  const Handle<Camera> camera = Camera::FindMain();
  // A scene may have no main camera, and a camera that already has a helper gets no second one.
  if (camera && !camera->Self().Find<CameraHelper>()) camera->Self().Add<CameraHelper>();
}

}  // namespace

Handle<CafeSetting> CafeSetting::Instance() { return Runtime::State<Kept>().setting; }

void CafeSetting::OnCreate() {
  // Has to come first, or a later copy would replace the kept one and subscribe again.
  if (Instance()) return Self().Destroy();
  Runtime::State<Kept>().setting = *this;
  Self().KeepAcrossScenes();
  World::SceneLoaded().Add(*this, [](const std::string&) { FitCamera(); });
}

// The layout points are left alone.
void CafeSetting::ReleseCafeSorter() {
  pizzaName = kNone;
  spawnClientName = kNone;
  lastSpawnClient.clear();
  coutServicedClients = 0;
  isSpawnClient = false;
  endOfGame = false;
}

void CafeSetting::ListFields(Fields& fields) {
  const auto points = [&fields](std::string_view name, std::vector<Vec2>& list, std::size_t least) {
    fields.Required(name, list);
    // Longer lists pass; three points for a menu of four give "dessertOrdersPos needs 4 points".
    fields.Check(list.size() >= least, fmt::format("{} needs {} points", name, least));
  };
  points("middleTargetPos", middleTargetPos, 2);
  points("targetPosChair", targetPosChair, 2);
  points("clientSitPos", clientSitPos, 2);
  points("clientLeavePos", clientLeavePos, 2);
  points("salverTargetPos", salverTargetPos, 2);
  points("dessertOrdersPos", dessertOrdersPos, 4);
  points("coffeeOrdersPos", coffeeOrdersPos, 4);
  points("lostThingsPos", lostThingsPos, 2);
  points("targetsPos", targetsPos, 3);
  fields.Optional("randomCoutClients", randomCoutClients);
}

}  // namespace Fendrel::Settings
