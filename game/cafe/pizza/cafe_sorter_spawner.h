#pragma once

#include "game/cafe/pizza/animal_cafe_sorter_behavior.h"
#include "game/core/level/a_base_pool.h"

namespace Fendrel::Spawners {

// The queue at the pizza counter: its children, who are served in their order.
class CafeSorterSpawner : public Common::ABasePool<Objects::AnimalCafeSorterBehavior> {
 public:
  using Client = Objects::AnimalCafeSorterBehavior;

  // Sends the first client who has not had a pizza to the counter.
  Client& SpawnClient();
  // The client whose order went to the kitchen.
  Client& lastSpawnClient() const;
  // Breaks off the visit of the client who was sent last, if there is one.
  void DismissActiveClient();

 private:
  void InitStart() override;

  Handle<Client> _activeClient;
};

}  // namespace Fendrel::Spawners
