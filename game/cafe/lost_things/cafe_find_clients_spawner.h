#pragma once

#include "game/cafe/lost_things/animal_cafe_find_behavior.h"
#include "game/core/level/a_base_pool.h"

namespace Fendrel::Spawners {

// The queue of the lost-things game. Each guest comes once, in the order of the children: the room is dimmed around it
// until it is chosen, and the camera follows it to the table.
// Fields: `fadeScreen`, `stock`, `usedThings`, `minPatienceValue`, `maxPatienceValue`.
class CafeFindClientsSpawner : public Common::ABasePool<Objects::AnimalCafeFindBehavior> {
 public:
  Event<> OnClientCalls;

  // The calling guest has been chosen.
  void FadeScreenOff();
  // Retires the guest who has left.
  void ReleseClient();
  bool HasIdleClient() const { return !_objectsPool.empty(); }
  // Pans back to the queue, which must not be empty.
  void SendNextClient();
  // The guest in play disappears, and nobody else comes.
  void Close();

  // The last one that was sent, also when it has left.
  Objects::AnimalCafeFindBehavior& activeClient() const { return *_activeClient; }

  void ListFields(Fields& fields) override;

 private:
  void InitStart() override;

  Routine Welcome();
  void SpawnClient();

  Handle<Sprite> _fadeScreen;
  Handle<Object> _activeThings;
  Handle<Object> _usedThings;
  // Patience lasts between 40 and 20 seconds.
  float _minPatienceValue = 0.0005f;
  float _maxPatienceValue = 0.001f;

  Handle<Objects::AnimalCafeFindBehavior> _activeClient;
};

}  // namespace Fendrel::Spawners
