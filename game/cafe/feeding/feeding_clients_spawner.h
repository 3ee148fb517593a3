#pragma once

#include "game/cafe/feeding/animal_feeding_behavior.h"
#include "game/cafe/guest_queue.h"

namespace Fendrel::Spawners {

// The queue of the feeding game. A guest that is not tapped is soon chosen by itself.
// Fields: `chairsHolder`, `clientHolder`, `servicedClientHolder`, `coinPlace`, `trash`.
class FeedingClientsSpawner : public GuestQueue<Objects::AnimalFeedingBehavior> {
 public:
  static constexpr int kVisits = 3;

  Event<> OnClientChosen;
  // The visits that have yet to end.
  int countServedClients = kVisits;

  // The queue must not be empty.
  Objects::AnimalFeedingBehavior& SpawnClient();
  // Chooses the guest who calls: the room brightens, and it walks to the counter.
  void FadeScreenOff();
  // Cancels the automatic choice.
  void KillTween() { _automaticChoice.Kill(); }

  Object& GetClientObject() const { return activeClient().Self(); }
  Object& GetObjectByName(std::string_view chairName) const { return _chairsHolderObject->Child(chairName); }

  void ListFields(Fields& fields) override;

 private:
  void InitStart() override;

  void ReleseClient(Objects::AnimalFeedingBehavior& client);

  Handle<Object> _chairsHolderObject;
  Handle<Object> _clientHolder;
  Handle<Object> _servicedClientHolder;
  Handle<Object> _coinPlace;
  Handle<Object> _trash;

  Tween _automaticChoice;
};

}  // namespace Fendrel::Spawners
