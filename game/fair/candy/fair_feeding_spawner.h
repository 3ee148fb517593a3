#pragma once

#include "game/core/level/a_base_pool.h"
#include "game/fair/candy/fair_feeding_client.h"

// Sends three of its children to the candy stand, each as the one before walks away.
class FairFeedingSpawner : public Fendrel::Common::ABasePool<FairFeedingClient> {
 public:
  // Those of the active client.
  Event<> ClientArrived;
  Event<> ClientLostPatience;

  FairFeedingClient& ActiveClient() const { return *_objectsActive.back(); }
  bool HasSentAll() const { return _objectsActive.size() == kClientsInGame; }

 private:
  static constexpr std::size_t kClientsInGame = 3;

  void InitStart() override { SpawnClient(); }

  void SpawnClient();
  void OnArrived() { ClientArrived.Raise(); }
  void OnLostPatience() { ClientLostPatience.Raise(); }
};
