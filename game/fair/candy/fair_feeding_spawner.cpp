/*
 * Sends out clients in a chain: each one's WalksAway calls SpawnClient for the next, until
 * HasSentAll makes that call do nothing.
 */
#include "game/fair/candy/fair_feeding_spawner.h"

#include "game/core/customers/patience.h"

namespace {

constexpr Vec2 kStartPos{12.5f, 1.25f};

}  // namespace

void FairFeedingSpawner::SpawnClient() {
  if (HasSentAll()) return;
  // Nobody comes twice, so the draw need spare no one.
  FairFeedingClient& client = *GetCharFromPool(Random::Int(0, static_cast<int>(_objectsPool.size())));
  // Attached before the launch, so that nothing the client raises from then on is missed.
  client.Arrived.Add(*this, &FairFeedingSpawner::OnArrived);
  client.LostPatience.Add(*this, &FairFeedingSpawner::OnLostPatience);
  client.WalksAway.Add(*this, &FairFeedingSpawner::SpawnClient);
  client.LaunchClient(kStartPos, Random::Float(Patience::kMinPatienceValue, Patience::kMaxPatienceValue));
}
