#pragma once

#include "game/cafe/guest_queue.h"
#include "game/cafe/lost_things/animal_cafe_find_behavior.h"

namespace Fendrel::Spawners {

// The queue of the lost-things game. Each guest comes once, in the order of the children, and the camera follows it
// to the table. Fields: `stock`, `usedThings`.
class CafeFindClientsSpawner : public GuestQueue<Objects::AnimalCafeFindBehavior> {
 public:
  // Those who got both things.
  int countServedClients = 0;

  // The calling guest has been chosen.
  void FadeScreenOff();
  // Retires the guest who has left.
  void ReleseClient();
  bool HasIdleClient() const { return !_objectsPool.empty(); }
  // Pans back to the queue, which must not be empty.
  void SendNextClient();
  // The guest in play disappears, the room is lit again, and nobody else comes.
  void Close();

  void ListFields(Fields& fields) override;

 private:
  void InitStart() override;

  Routine Welcome();
  void SpawnClient();

  Handle<Object> _activeThings;
  Handle<Object> _usedThings;
};

}  // namespace Fendrel::Spawners
