/*
 * Walks one randomly picked figure at a time past three points; the end of each walk starts the
 * next.
 */
#include "game/fair/candy/random_clients_spawner.h"

#include "engine/base/random.h"
#include "engine/content/fields.h"

namespace {

constexpr float kLegSeconds = 3.5f;

}  // namespace

void RandomClientsSpawner::ListFields(Fields& fields) {
  fields.Required("clients", _clients);
  fields.Required("wayPointsHolder", _wayPointsHolder);
}

void RandomClientsSpawner::InitWayPointsContainer() {
  for (const Handle<Object>& point : _wayPointsHolder->Children()) _wayPoints.push_back(point->Position());
}

void RandomClientsSpawner::SpawnRandomCharacter() {
  const Handle<Object> walker = Random::Pick(_clients);
  // The holder needs at least three children, walked in their order; with fewer, at() throws
  // std::out_of_range.
  walker->SetPosition(_wayPoints.at(0));
  walker->SetOn(true);
  StartSequence()
      .Then(MoveTo(*walker, _wayPoints.at(1), kLegSeconds).Ease(Ease::Linear))
      .Then(MoveTo(*walker, _wayPoints.at(2), kLegSeconds).Ease(Ease::Linear))
      .OnComplete([this, walker] {
        // Must come before the next pick, which may be the same walker and switches it on again.
        walker->SetOn(false);
        SpawnRandomCharacter();
      });
}
