#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/cafe/feeding/course.h"
#include "game/cafe/feeding/feeding_hints.h"
#include "game/core/level/a_base_level.h"

class GameHud;

namespace Fendrel::Objects {
class FeedingMachine;
class Salver;
}  // namespace Fendrel::Objects

namespace Fendrel::Spawners {
class FeedingClientsSpawner;
}  // namespace Fendrel::Spawners

namespace Fendrel::Controllers {

// What a press is for.
enum class AnimalCafeFeedingState { STATE_CHOICE_CLIENT, STATE_CHOICE_PRODUCT, STATE_MOVE_TO_SALVER, NONE };

// The cafe's feeding game: three guests each order a dessert and a drink, which the child makes and puts on a tray.
// Every visit that ends earns a star. Fields: `spawner`, `dessertMachine`, `coffeeMachine`, `salvers`.
class ClientsFeedingController : public Common::ABaseLevel {
 public:
  void ListFields(Fields& fields) override;

 private:
  using State = AnimalCafeFeedingState;
  using Machine = Objects::FeedingMachine;

  void InitAwake() override;
  void InitStart() override;
  void OnTouchDown() override;
  void OnTouchUp() override { ReleseObject(); }

  void SetState(State state);
  std::array<Machine*, 2> Machines() const { return {&*_dessertMachine, &*_coffeeMachine}; }
  Machine& MachineFor(Objects::Course course) const;
  bool ClientIsAboutToLeave() const;

  void SendClient();
  void OnClientCalls();
  void TakeOrder();
  void ChangePerspective();
  void BringMachinesIn();

  void SelectedProduct();
  void MoveProductToSalver();
  void OnProductLanded(Objects::Course course, const std::string& product);
  void HandSalverOver();

  void OnPatienceLost();
  void EndVisit();
  void ChangePerspectiveBack();
  void ContinueRound();
  void FinishIfDone();

  Handle<Spawners::FeedingClientsSpawner> _spawner;
  Handle<Machine> _dessertMachine;
  Handle<Machine> _coffeeMachine;
  std::vector<Handle<Objects::Salver>> _salvers;

  Handle<GameHud> _hud;
  Tutorials::FeedingHints _hints;
  State _state = State::NONE;
  // The tray on the counter.
  Handle<Objects::Salver> _salver;
  int _endedVisits = 0;
  bool _visitIsUnderWay = false;
  bool _isAllSpawned = false;
};

}  // namespace Fendrel::Controllers
