#pragma once

#include "game/cafe/feeding/animal_feeding_behavior.h"
#include "game/core/level/a_base_pool.h"

class Sprite;

namespace Fendrel::Spawners {

// The queue of the feeding game. It dims the room around the next guest until that one is chosen, by a tap or by
// itself. Fields: `fadeScreen`, `clientHolder`, `servicedClientHolder`, `coinPlace`, `trash`, `minPatienceValue`,
// `maxPatienceValue`.
class FeedingClientsSpawner : public Common::ABasePool<Objects::AnimalFeedingBehavior> {
 public:
  Event<> OnClientCalls;
  Event<> OnClientChosen;

  // The queue must not be empty.
  Objects::AnimalFeedingBehavior& SpawnClient();
  void ChooseClient();
  // The last one that was sent, also when it has left.
  Objects::AnimalFeedingBehavior& activeClient() const { return *_activeClient; }

  void ListFields(Fields& fields) override;

 private:
  void ReleseClient(Objects::AnimalFeedingBehavior& client);

  Handle<Sprite> _fadeScreen;
  Handle<Object> _clientHolder;
  Handle<Object> _servicedClientHolder;
  Handle<Object> _coinPlace;
  Handle<Object> _trash;
  // Patience lasts between 40 and 20 seconds.
  float _minPatienceValue = 0.0005f;
  float _maxPatienceValue = 0.001f;

  Handle<Objects::AnimalFeedingBehavior> _activeClient;
  Tween _automaticChoice;
};

}  // namespace Fendrel::Spawners
