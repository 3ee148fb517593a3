#include "game/fair/candy/fair_feeding_spawner.h"

namespace {

constexpr Vec2 kStartPos{12.5f, 1.25f};
// A full bar lasts from 40 down to 20 seconds.
constexpr float kMinPatienceValue = 0.0005f;
constexpr float kMaxPatienceValue = 0.001f;

}  // namespace

void FairFeedingSpawner::SpawnClient() {
  if (HasSentAll()) return;
  // Nobody comes twice, so the draw need spare no one.
  FairFeedingClient& client = *GetCharFromPool(Random::Int(0, static_cast<int>(_objectsPool.size())));
  client.Arrived.Add(*this, &FairFeedingSpawner::OnArrived);
  client.LostPatience.Add(*this, &FairFeedingSpawner::OnLostPatience);
  client.WalksAway.Add(*this, &FairFeedingSpawner::SpawnClient);
  client.LaunchClient(kStartPos, Random::Float(kMinPatienceValue, kMaxPatienceValue));
}
