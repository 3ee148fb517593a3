/*
 * Turns presses and drags into food on the front tray of a queue, and into trays handed to
 * customers. A press first lets a touched food maker add to the front tray; once that tray is full
 * and landed, a press on it starts a drag or hands it over at once, depending on the age. A
 * handed-over tray leaves the queue and returns only through TakeBack, so the front one is always
 * the tray being filled.
 */
#include "game/forest/picnic/forest_counter.h"

#include "engine/engine.h"
#include "game/core/hud/game_hud.h"
#include "game/core/progress/age_controller.h"
#include "game/forest/picnic/forest_feeding_customer.h"
#include "game/forest/picnic/forest_food_maker.h"

namespace {

constexpr float kIdleSecondsToHint = 5;
constexpr int kHintTaps = 3;
constexpr int kHintSwipes = 2;
constexpr float kHandOverSeconds = 0.6f;
constexpr float kSlideBackSeconds = 0.5f;

}  // namespace

void ForestCounter::ListFields(Fields& fields) { fields.Required("hintTargets", _hintTargets); }

void ForestCounter::OnCreate() {
  _trayPool = Self().Child("tray_pool");
  // The unique pointers keep each tray at a fixed address while the vector grows, so the handles
  // in the queue stay good.
  for (const Handle<Object>& object : _trayPool->Children()) {
    _allTrays.push_back(*_traysToScale.emplace_back(std::make_unique<ForestFeedingTray>(*object, *_trayPool)));
  }
}

void ForestCounter::TraysScaler() {
  for (const auto& tray : _traysToScale) tray->TrayScaler();
}

Handle<ForestFeedingTray> ForestCounter::CurrentTray() const { return _allTrays.empty() ? nullptr : _allTrays.front(); }

void ForestCounter::TouchController(Handle<ForestFeedingCustomer> serviced) {
  // Idle time grows only while a customer waits and no finger is down. Every press and every hint
  // sets it back to 0, so hints are at least five seconds apart.
  if (serviced && serviced->Is(CustomerForestState::STATE_WAITING_ORDER) && !Pointer::IsDown()) {
    _timeIdle += Frame::Delta();
    if (_timeIdle > kIdleSecondsToHint) SetTips(*serviced);
  }
  if (Pointer::Pressed()) Press(serviced);
  if (_draggedTray) DragController();
}

void ForestCounter::Close() {
  GameHud::DisableTouches();
  _fingerTutorial.Stop();
}

void ForestCounter::Press(Handle<ForestFeedingCustomer> serviced) {
  _timeIdle = 0;
  _fingerTutorial.Stop();
  const Handle<Collider> touched = Collider::At(Pointer::WorldPosition());
  const Handle<ForestFeedingTray> tray = CurrentTray();
  if (!touched || !tray) return;
  // TakeBack leaves a tray switched off at the counter, so it is switched on before food is sent
  // to it.
  tray->TrayObject().SetOn(true);

  if (const Handle<ForestFoodMaker> maker = touched->Self().Find<ForestFoodMaker>()) maker->Make(*tray);
  // The press that sends the last item stops here, because that item is still in flight. Handing
  // over takes a later press.
  if (!touched->Self().IsWithin(*_trayPool) || !tray->IsAllFoodOnTray()) return;

  if (AgeController::IsAge(Age::AGE_FIVE_PLUS) && _trayPool == touched->Self()) {
    tray->StopSliding();
    _draggedTray = tray;
    // Keeps the tray from jumping under the finger: a tray at x 2 pressed at 1.5 gives a grip of
    // 0.5, and with the pointer at 3 it is drawn at 3.5.
    _grip = tray->TrayObject().Position() - Pointer::WorldPosition();
  } else if (AgeController::IsAge(Age::AGE_TWO_PLUS) && serviced && serviced->TakesOrder()) {
    OnOrderConsumed.Raise();
    HandOver(*tray, *serviced);
  }
}

void ForestCounter::DragController() {
  if (Pointer::IsDown()) {
    _draggedTray->TrayObject().SetPosition(Pointer::WorldPosition() + _grip);
  } else {
    // The field is emptied before the drop, so the next frame does not drag the tray again.
    Drop(*std::exchange(_draggedTray, nullptr));
  }
}

// Over no customer, the tray slides back with its food and stays at the front. Over one that takes
// no order, it goes to the end of the queue and is emptied.
void ForestCounter::Drop(ForestFeedingTray& tray) {
  // It lies under the pointer itself.
  tray.TrayObject().Get<Collider>().SetEnabled(false);
  const Handle<Collider> target = Collider::At(Pointer::WorldPosition());
  const Handle<ForestFeedingCustomer> customer = target ? target->Self().FindInTree<ForestFeedingCustomer>() : nullptr;
  if (!customer) {
    tray.SlideTo(_trayPool->Position(), kSlideBackSeconds);
  } else if (customer->TakesOrder()) {
    target->SetEnabled(false);
    HandOver(tray, *customer);
  } else {
    TakeBack(tray);
  }
}

void ForestCounter::HandOver(ForestFeedingTray& tray, ForestFeedingCustomer& customer) {
  std::erase(_allTrays, Handle(tray));
  // Set before the slide begins, so patience stops running and no second tray is accepted while
  // this one is on its way.
  customer.ConfirmRecievingOrder();
  // The arm reaches over the tray and the food.
  tray.SetOrder(customer.HandOrder() - 2);
  tray.SlideTo(customer.TrayPlace(), kHandOverSeconds).OnComplete([this, &tray, &customer] {
    customer.HideProgressBar();
    OnTrayArrived.Raise(customer, tray);
  });
}

void ForestCounter::TakeBack(ForestFeedingTray& tray) {
  // After a refused drop the tray is still in the queue, and without this it would stand there
  // twice. After a handover there is nothing to erase.
  std::erase(_allTrays, Handle(tray));
  _allTrays.push_back(tray);
  tray.MoveTrayToPool(false);
}

void ForestCounter::ClearCurrentTray() {
  // Ends the drag first, or the next frame would pull the tray away from the counter again.
  _draggedTray = nullptr;
  _fingerTutorial.Stop();
  if (const Handle<ForestFeedingTray> tray = CurrentTray()) tray->MoveTrayToPool(true);
}

void ForestCounter::SetTips(const ForestFeedingCustomer& customer) {
  _timeIdle = 0;
  const Handle<ForestFeedingTray> tray = CurrentTray();
  if (!tray) return;
  // An item in flight already fills its place, so the hint moves on to the tray before the last
  // item lands.
  if (tray->FreePlacesIsAvaliableOnTray()) {
    std::vector<Mirel_Tutorials::TutorialPrimitiveBase> taps;
    taps.reserve(_hintTargets.size());
    for (const Handle<Object>& target : _hintTargets) taps.push_back(Tap(target).SetLoops(kHintTaps));
    _fingerTutorial.Play(std::move(taps));
  } else if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    const Vec2 body = customer.Root().Get<Collider>().Bounds().Center();
    _fingerTutorial.Play(Swipe(tray->TrayObject(), body).SetLoops(kHintSwipes));
  } else {
    _fingerTutorial.Play(Tap(tray->TrayObject()).SetLoops(kHintTaps));
  }
}
