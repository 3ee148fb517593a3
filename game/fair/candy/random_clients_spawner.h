#pragma once

#include <vector>

#include "engine/scene/component.h"

// Sends one passer-by after another through the background, until its tweens are killed.
// Fields: `clients`, all switched off; `wayPointsHolder`, whose children are the points of the walk.
class RandomClientsSpawner : public Component {
 public:
  void SpawnRandomCharacter();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { InitWayPointsContainer(); }
  void InitWayPointsContainer();

  std::vector<Handle<Object>> _clients;
  Handle<Object> _wayPointsHolder;
  std::vector<Vec2> _wayPoints;
};
