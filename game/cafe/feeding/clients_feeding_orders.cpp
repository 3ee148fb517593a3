// The half of ClientsFeedingController that makes an order and brings it to the table.

#include "engine/base/text.h"
#include "engine/engine.h"
#include "game/cafe/feeding/clients_feeding_controller.h"
#include "game/cafe/feeding/feeding_clients_spawner.h"
#include "game/cafe/feeding/feeding_machine.h"
#include "game/cafe/feeding/feeding_product.h"
#include "game/cafe/feeding/salver.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

using Objects::Course;

namespace {

// With no more patience than this, a guest accepts nothing further.
constexpr float kLastPatience = 0.045f;
constexpr float kOtherMenuLightsAfter = 0.9f;
constexpr float kSalverShrinkSeconds = 0.22f;
constexpr float kHazeLiftSeconds = 0.5f;
// The distance must be less than this; a point exactly 0.5 away is out of reach.
constexpr float kSalverReach = 0.5f;
constexpr Vec2 kCoinScale{0.49f, 0.405f};

}  // namespace

std::array<Objects::FeedingMachine*, 2> ClientsFeedingController::Machines() const {
  return {&*_dessertMachine, &*_coffeeMachine};
}

Objects::FeedingMachine& ClientsFeedingController::MachineFor(Course course) const {
  return course == Course::Dessert ? *_dessertMachine : *_coffeeMachine;
}

// Asked when a product is chosen and again when it lands, since patience goes on running while the
// product is made and thrown. Exactly kLastPatience already counts as leaving.
bool ClientsFeedingController::ClientIsAboutToLeave() const {
  return _spawner->activeClient().patienceAmount() <= kLastPatience;
}

// The state stays at the product's choice until the machine offers its product. Closing both menus
// is what keeps a second icon from being chosen meanwhile.
void ClientsFeedingController::SelectedProduct() {
  if (!CheckNameChosenItem() || ClientIsAboutToLeave()) return;
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  FadeAllOrderList();
  SetActiveAllMenuList(false);
  // The machine is found by climbing from the pressed icon, so the name check above only has to
  // tell that it is a menu icon.
  _takenObject->FindAbove<Machine>()->Make(*_takenObject);
}

void ClientsFeedingController::MoveProductToSalver() {
  // A press on something that is not a product is ignored, and the state stays as it is.
  const Handle<Objects::FeedingProduct> product = _takenObject->Find<Objects::FeedingProduct>();
  if (!product) return;
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  AudioPlayer::Instance().Play("Zvyk zaleta");

  const Course course = product == _dessertMachine->Product() ? Course::Dessert : Course::Coffee;
  // The callback keeps its own handle to the product: when it runs, the machine has already put
  // the product away and forgotten it, but the tray still needs its name.
  MachineFor(course).ThrowProduct(_salver->Holder(course).Position(),
                                  [this, course, product] { OnProductLanded(course, product->Self().Name()); });
  After(kOtherMenuLightsAfter, Clock::Real, [&other = MachineFor(OtherThan(course))] {
    // After the first product the other menu is open by landing and gets its colour back. After
    // the second it stays closed, and so stays grey.
    if (other.IsMenuOpen()) other.SetColorActiveIcons(kWhite);
  });
}

void ClientsFeedingController::OnProductLanded(Course course, const std::string& product) {
  // The guest may have run out of patience during the flight; the product is then not laid on the
  // tray.
  if (ClientIsAboutToLeave()) return;
  _salver->ActiveOrderOnSalver(course, product);
  if (_salver->IsFull()) {
    // Presses are shut out and the waiting is stopped before the tray shrinks, so patience can't
    // run out while a complete order is on its way.
    SetState(State::NONE);
    _spawner->activeClient().HideIndicators();
    ScaleTo(*_salver, 0.f, kSalverShrinkSeconds).OnComplete([this] { PrepareOrderToConsumption(); });
  } else {
    // Only the other course is opened: once a dessert has landed, just the coffee icons take taps,
    // and the same half can't be made twice.
    MachineFor(OtherThan(course)).SetActiveListMenu(true);
    SetState(State::STATE_CHOICE_PRODUCT);
  }
}

void ClientsFeedingController::PrepareOrderToConsumption() {
  MoveMachineToStartPos();
  _salver->MoveToTable(_spawner->activeClient().Seat().salver).OnComplete([this] {
    // The used tray stays with the guest, so the next one is drawn from the rest: with trays A, B
    // and C and A in use, from B and C. `salvers` therefore needs at least two.
    std::vector<Handle<Objects::Salver>> others = _salvers;
    std::erase(others, _salver);
    // The exchange hands the old tray to the guest and puts the new one on duty in a single step.
    _spawner->activeClient().MoveCharToChair(*std::exchange(_salver, Random::Pick(others)));
  });
}

// Lowers the machines but leaves them beside the counter; ChangePerspectiveBack slides them away
// later.
void ClientsFeedingController::MoveMachineToStartPos() {
  for (Machine* machine : Machines()) machine->Sink();
  FadeTo(*_haze, 0, kHazeLiftSeconds);
}

void ClientsFeedingController::ResetAllChoisenProduct() {
  // Stops the flights before the tray is emptied, so that nothing lands on it afterwards.
  for (Machine* machine : Machines()) machine->ResetOrders();
  _salver->Empty();
}

void ClientsFeedingController::FadeAllOrderList() {
  // Changes the colour alone; whether the icons take taps is up to SetActiveListMenu.
  for (Machine* machine : Machines()) machine->SetColorActiveIcons(Color::FromBytes(0x87, 0x87, 0x87));
}

void ClientsFeedingController::SetActiveAllMenuList(bool active) {
  for (Machine* machine : Machines()) machine->SetActiveListMenu(active);
}

void ClientsFeedingController::DisableAllMenuLists() {
  for (Machine* machine : Machines()) machine->DisableAllProduct();
}

void ClientsFeedingController::DisableSelectedMenuList(std::string_view containerName) {
  MachineFor(Text::Contains(containerName, "dessert") ? Course::Dessert : Course::Coffee).SetActiveListMenu(false);
}

bool ClientsFeedingController::CheckNameChosenItem() const {
  // The pressed object may be missing, or may have no parent to take the name from.
  if (!_takenObject || !_takenObject->Parent()) return false;
  const std::string& list = _takenObject->Parent()->Name();
  return Text::Contains(list, "dessert") || Text::Contains(list, "coffee");
}

void ClientsFeedingController::SetActiveClient(Client& client) { _activeClients.emplace_back(client); }

bool ClientsFeedingController::CheckContainsClient(Client& client) const {
  return std::ranges::count(_activeClients, Handle<Client>(client)) > 0;
}

void ClientsFeedingController::ClearSalver(Client& client) {
  // Removes every entry of this guest, so one added twice is cleared by a single call. A guest who
  // was never added changes nothing in the list, but if the list is empty the tray is still
  // emptied.
  std::erase(_activeClients, Handle<Client>(client));
  if (!_activeClients.empty()) return;
  _isDragable = false;
  _salver->Empty();
  SetActiveAllMenuList(false);
}

bool ClientsFeedingController::CheckSalverDistance(Vec2 targetPos) const {
  return glm::distance(_salver->Self().Position(), targetPos) < kSalverReach;
}

void ClientsFeedingController::ResetCoinTransform(Object& movableCoin, Vec2 startPos) {
  movableCoin.SetScale(kCoinScale);
  movableCoin.SetPosition(startPos);
}

}  // namespace Fendrel::Controllers
