#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/cafe/feeding/course.h"
#include "game/cafe/feeding/feeding_hints.h"
#include "game/core/level/a_base_level.h"

class GameHud;
class Sprite;

namespace Fendrel::Objects {
class AnimalFeedingBehavior;
class FeedingMachine;
class Salver;
}  // namespace Fendrel::Objects

namespace Fendrel::Spawners {
class FeedingClientsSpawner;
}  // namespace Fendrel::Spawners

namespace Fendrel::Controllers {

// What a press is for. The game enters only the client's and the product's choice, the move to the tray, and NONE.
enum class AnimalCafeFeedingState {
  STATE_CHOICE_CLIENT,
  STATE_CHOICE_PRODUCT,
  STATE_CHOICE_MASHINE,
  STATE_MOVE_TO_SALVER,
  STATE_MOVE_TO_TABLE,
  STATE_MOVE_SALVER,
  STATE_GIVE_TRAY_TO_CLIENT,
  NONE
};

// The cafe's feeding game: three guests each order a dessert and a drink, which the child makes and puts on a tray.
// Every visit that ends earns a star.
// Fields: `spawner`, `dessertMachine`, `coffeeMachine`, `salvers`; `haze`, which pales the room behind the counter.
class ClientsFeedingController : public Common::ABaseLevel {
 public:
  using State = AnimalCafeFeedingState;
  using Client = Objects::AnimalFeedingBehavior;

  // Raised whenever the state is set, also to what it was.
  Event<State> CafeStateChanged;
  State currStateCafe() const { return _currStateCafe; }

  void SetActiveAllMenuList(bool active);
  // Switches the icons off.
  void DisableAllMenuLists();
  // The dessert menu if the name holds "dessert", else the coffee menu, stops taking taps.
  void DisableSelectedMenuList(std::string_view containerName);
  // What was pressed is the child of something named after a course.
  bool CheckNameChosenItem() const;

  // A list of guests who share the tray. When the last one is cleared, the tray is emptied and the menus close.
  void SetActiveClient(Client& client);
  bool CheckContainsClient(Client& client) const;
  void ClearSalver(Client& client);
  // The tray on the counter is close to that point.
  bool CheckSalverDistance(Vec2 targetPos) const;
  static void ResetCoinTransform(Object& movableCoin, Vec2 startPos);

  void ListFields(Fields& fields) override;

 private:
  using Machine = Objects::FeedingMachine;

  void InitAwake() override;
  void InitStart() override;
  void OnTouchDown() override;
  void OnTouchUp() override { ReleseObject(); }

  // The round.
  void SetState(State state);
  void SetTips(State state);
  void SendClient();
  void OnClientCalls();
  void ChoiceActiveClient();
  void TakeOrder();
  void ChangePerspective();
  void BringMachinesIn();
  void OnPatienceLost();
  void EndVisit();
  void ChangePerspectiveBack();
  void ContinueRound();
  void IsResivedAllCoins();
  void FinishRound();
  int SetStarsCount() const;

  // The machines and the tray: see clients_feeding_orders.cpp.
  std::array<Machine*, 2> Machines() const;
  Machine& MachineFor(Objects::Course course) const;
  bool ClientIsAboutToLeave() const;
  void SelectedProduct();
  void FadeAllOrderList();
  void MoveProductToSalver();
  void OnProductLanded(Objects::Course course, const std::string& product);
  void PrepareOrderToConsumption();
  void MoveMachineToStartPos();
  void ResetAllChoisenProduct();

  Handle<Spawners::FeedingClientsSpawner> _spawner;
  Handle<Machine> _dessertMachine;
  Handle<Machine> _coffeeMachine;
  std::vector<Handle<Objects::Salver>> _salvers;
  Handle<Sprite> _haze;

  Handle<GameHud> _hud;
  Tutorials::FeedingHints _hints;
  State _currStateCafe = State::NONE;
  // The tray on the counter.
  Handle<Objects::Salver> _salver;
  std::vector<Handle<Client>> _activeClients;
  // A visit is under way; no further guest will come.
  bool _hasNextClient = false;
  bool _isAllSpawned = false;
};

}  // namespace Fendrel::Controllers
