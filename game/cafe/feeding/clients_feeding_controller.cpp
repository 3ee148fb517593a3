#include "game/cafe/feeding/clients_feeding_controller.h"

#include "engine/engine.h"
#include "game/cafe/cafe_setting.h"
#include "game/cafe/feeding/feeding_clients_spawner.h"
#include "game/cafe/feeding/feeding_machine.h"
#include "game/cafe/feeding/feeding_product.h"
#include "game/cafe/feeding/feeding_wish.h"
#include "game/cafe/feeding/salver.h"
#include "game/core/camera/camera_helper.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/money_controller.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

using Objects::AnimalFeedingBehavior;
using Objects::Course;

namespace {

constexpr int kVisits = 3;
constexpr int kRoundSeconds = 90;
constexpr Vec2 kTimerPlace{-260, 0};
constexpr Vec2 kTimerGone{0, 220};

constexpr Vec2 kCloseUpCenter{0, -1.11f};
constexpr float kCloseUpSize = 3.9f;
constexpr float kPanSeconds = 1.1f;
constexpr float kZoomSeconds = 1.2f;

// With no more patience than this, a guest accepts nothing further.
constexpr float kLastPatience = 0.045f;

}  // namespace

void ClientsFeedingController::ListFields(Fields& fields) {
  fields.Required("spawner", _spawner);
  fields.Required("dessertMachine", _dessertMachine);
  fields.Required("coffeeMachine", _coffeeMachine);
  fields.Required("salvers", _salvers);
}

void ClientsFeedingController::InitAwake() {
  _hud = GameHud::Open(*this, {.timerHidden = kTimerPlace, .timerShown = kTimerPlace});
  _hud->TimeIsOver.Add(*this, &ClientsFeedingController::FinishIfDone);
  MoneyController::Instance().OnCoinsReceived.Add(*this, [this](int) { FinishIfDone(); });
  _spawner->OnClientCalls.Add(*this, &ClientsFeedingController::OnClientCalls);
  _spawner->OnClientChosen.Add(*this, [this] { SetState(State::NONE); });
  for (Machine* machine : Machines()) {
    machine->OnProductReady.Add(*this, [this] { SetState(State::STATE_MOVE_TO_SALVER); });
  }
}

void ClientsFeedingController::InitStart() {
  _salver = Random::Pick(_salvers);
  After(AudioPlayer::Instance().Play("zb-16"), Clock::Real, [this] { SendClient(); });
}

void ClientsFeedingController::OnTouchDown() {
  TakeObject([this] {
    if (_state == State::STATE_CHOICE_PRODUCT) return SelectedProduct();
    if (_state == State::STATE_MOVE_TO_SALVER) return MoveProductToSalver();
    if (_state == State::STATE_CHOICE_CLIENT && _takenObject->Find<AnimalFeedingBehavior>()) _spawner->ChooseClient();
  });
}

void ClientsFeedingController::SetState(State state) {
  _state = state;
  std::vector<Vec2> targets;
  for (const Machine* machine : Machines()) {
    if (state == State::STATE_CHOICE_PRODUCT) targets.push_back(machine->OrderedIcon().Position());
    if (state == State::STATE_MOVE_TO_SALVER && machine->Product()) {
      targets.push_back(machine->Product()->Self().Position());
    }
  }
  _hints.PointAt(std::move(targets));
}

void ClientsFeedingController::SendClient() {
  _visitIsUnderWay = true;
  AnimalFeedingBehavior& client = _spawner->SpawnClient();
  client.OnReachedCounter.Add(*this, &ClientsFeedingController::TakeOrder);
  client.OnPatienceLost.Add(*this, &ClientsFeedingController::OnPatienceLost);
  client.OnMealFinished.Add(*this, [this] {
    EndVisit();
    ChangePerspectiveBack();
  });
}

void ClientsFeedingController::OnClientCalls() {
  if (_endedVisits == 0) _hud->StartTimer(kRoundSeconds);
  SetState(State::STATE_CHOICE_CLIENT);
}

void ClientsFeedingController::TakeOrder() {
  _salver->Self().SetOn(true);

  const Settings::CafeSetting& cafe = *Settings::CafeSetting::Instance();
  const Objects::FeedingWish& wish = _spawner->activeClient().Wish();
  _dessertMachine->ShowMenu(cafe.dessertOrdersPos, wish.Ordered(Course::Dessert));
  _coffeeMachine->ShowMenu(cafe.coffeeOrdersPos, wish.Ordered(Course::Coffee));
  ChangePerspective();
}

void ClientsFeedingController::ChangePerspective() {
  Self().Get<Animator>().SetTrigger("Bg_move_approach");
  MoveTo(Camera::Main(), kCloseUpCenter, kPanSeconds).Ease(Ease::Linear);
  ZoomTo(Camera::Main(), kCloseUpSize, kZoomSeconds).OnComplete([this] { BringMachinesIn(); });
}

void ClientsFeedingController::BringMachinesIn() {
  _dessertMachine->SlideIn();
  _coffeeMachine->SlideIn().OnComplete([this] {
    _coffeeMachine->Rise();
    _dessertMachine->Rise().OnComplete([this] {
      for (Machine* machine : Machines()) machine->SetMenuOpen(true);
      SetState(State::STATE_CHOICE_PRODUCT);
    });
  });
}

bool ClientsFeedingController::ClientIsAboutToLeave() const {
  return _spawner->activeClient().patienceAmount() <= kLastPatience;
}

Objects::FeedingMachine& ClientsFeedingController::MachineFor(Course course) const {
  return course == Course::Dessert ? *_dessertMachine : *_coffeeMachine;
}

void ClientsFeedingController::SelectedProduct() {
  const Handle<Machine> chosen = _takenObject->FindAbove<Machine>();
  if (!chosen || ClientIsAboutToLeave()) return;
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  for (Machine* machine : Machines()) {
    machine->SetMenuGreyed(true);
    machine->SetMenuOpen(false);
  }
  chosen->Make(*_takenObject);
}

void ClientsFeedingController::MoveProductToSalver() {
  const Handle<Objects::FeedingProduct> product = _takenObject->Find<Objects::FeedingProduct>();
  if (!product) return;
  AudioPlayer::Instance().Play("vubor nyjnux predmetov");
  AudioPlayer::Instance().Play("Zvyk zaleta");

  const Course course = product == _dessertMachine->Product() ? Course::Dessert : Course::Coffee;
  MachineFor(course).ThrowProduct(_salver->Holder(course).Position(),
                                  [this, course, product] { OnProductLanded(course, product->Self().Name()); });
  After(0.9f, Clock::Real, [&other = MachineFor(OtherThan(course))] { other.SetMenuGreyed(!other.IsMenuOpen()); });
}

void ClientsFeedingController::OnProductLanded(Course course, const std::string& product) {
  if (ClientIsAboutToLeave()) return;
  _salver->Put(course, product);
  if (_salver->IsFull()) {
    SetState(State::NONE);
    _spawner->activeClient().StopWaiting();
    ScaleTo(*_salver, 0.f, 0.22f).OnComplete([this] { HandSalverOver(); });
  } else {
    MachineFor(OtherThan(course)).SetMenuOpen(true);
    SetState(State::STATE_CHOICE_PRODUCT);
  }
}

void ClientsFeedingController::HandSalverOver() {
  for (Machine* machine : Machines()) machine->Sink();
  _salver->MoveToTable(_spawner->activeClient().Seat().salver).OnComplete([this] {
    Objects::Salver& served = *_salver;
    std::vector<Handle<Objects::Salver>> others = _salvers;
    std::erase(others, _salver);
    _salver = Random::Pick(others);
    _spawner->activeClient().MoveCharToChair(served);
  });
}

void ClientsFeedingController::OnPatienceLost() {
  SetState(State::NONE);
  for (Machine* machine : Machines()) machine->Reset();
  _salver->ReturnToCounter();
  EndVisit();
  After(0.5f, Clock::Real, [this] {
    for (Machine* machine : Machines()) machine->Sink();
    ChangePerspectiveBack();
  });
}

// Both at once: a coin that arrives in between would end the round a star short.
void ClientsFeedingController::EndVisit() {
  _visitIsUnderWay = false;
  ++_endedVisits;
}

void ClientsFeedingController::ChangePerspectiveBack() {
  Self().Get<Animator>().SetTrigger("bg_move_retraction");
  Camera& camera = Camera::Main();
  MoveTo(camera, {0, 0}, kPanSeconds).Ease(Ease::Linear);
  ZoomTo(camera, camera.Self().Get<CameraHelper>().StartSize(), kZoomSeconds).Ease(Ease::Linear).OnComplete([this] {
    _coffeeMachine->SlideOut();
    _dessertMachine->SlideOut().OnComplete([this] { ContinueRound(); });
  });
}

void ClientsFeedingController::ContinueRound() {
  for (Machine* machine : Machines()) machine->ClearMenu();
  _isAllSpawned = _endedVisits == kVisits || _hud->IsTimeOver();
  _isAllSpawned ? FinishIfDone() : SendClient();
}

// A visit is always played to its end, and its coins are waited for.
void ClientsFeedingController::FinishIfDone() {
  if (!_isAllSpawned && !_hud->IsTimeOver()) return;
  if (_hud->IsFinished() || _visitIsUnderWay || !MoneyController::Instance().CoinsOnTable().empty()) return;
  if (_isAllSpawned) _spawner->activeClient().SetActiveObject(false);
  _hud->StopTimer(kTimerGone);
  _hud->Finish(_endedVisits);
}

}  // namespace Fendrel::Controllers
