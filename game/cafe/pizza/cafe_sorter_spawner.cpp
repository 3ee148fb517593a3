/*
 * Chooses clients by what CafeSetting has recorded: the served count is the index of the next one,
 * and the stored name finds the one who ordered. Only SpawnClient sets `_activeClient`, so
 * DismissActiveClient does nothing in a scene that has not called anyone yet.
 */
#include "game/cafe/pizza/cafe_sorter_spawner.h"

#include "game/cafe/cafe_setting.h"

namespace Fendrel::Spawners {

using Settings::CafeSetting;

namespace {

constexpr Vec2 kCounterPoint{-1.5f, -2.4f};

}  // namespace

void CafeSorterSpawner::InitStart() {
  for (const std::string& served : CafeSetting::Instance()->lastSpawnClient) Self().Child(served).SetOn(false);
}

CafeSorterSpawner::Client& CafeSorterSpawner::SpawnClient() {
  _activeClient = _objectsPool.at(CafeSetting::Instance()->coutServicedClients);
  // Has to draw the pizza before the walk, whose last step names it.
  _activeClient->LaunchClient();
  _activeClient->MoveCharToTable(kCounterPoint);
  return *_activeClient;
}

CafeSorterSpawner::Client& CafeSorterSpawner::lastSpawnClient() const {
  return Self().Child(CafeSetting::Instance()->spawnClientName).Get<Client>();
}

void CafeSorterSpawner::DismissActiveClient() {
  if (!_activeClient) return;
  _activeClient->KillTweens();
  _activeClient->SetActiveObject(false);
}

}  // namespace Fendrel::Spawners
