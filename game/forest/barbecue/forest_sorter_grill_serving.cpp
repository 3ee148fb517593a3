// The second half of an order: the sauce and the hand-over.

#include "engine/engine.h"
#include "game/core/hud/time_controller.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/barbecue/camera_focus.h"
#include "game/forest/barbecue/forest_sorter_controller.h"
#include "game/forest/barbecue/forest_sorter_customer.h"
#include "game/forest/barbecue/forest_sorter_grill.h"
#include "game/forest/barbecue/order_sticker.h"
#include "game/forest/barbecue/skewer.h"

using enum ForestSorterGrillState;

namespace {

constexpr float kRubbingVolume = 0.2f;
constexpr float kHandingSeconds = 0.5f;
constexpr float kSecondsUntilClearing = 4;
// Upright and a little outwards, so that it does not hide the face.
constexpr float kCarriedAngle = 8;
constexpr char kMiddleOfSkewer[] = "ingredientpoint3";

}  // namespace

const std::string& ForestSorterGrill::Sauce() const { return _customer->GetOrder().at(0); }

Vec2 ForestSorterGrill::PointOnSkewer(std::string_view name) const { return _skewer->Self().Child(name).Position(); }

void ForestSorterGrill::ChooseSauce() {
  Object& bottle = _saucesPool->Child(Sauce());
  if (Pressed() == bottle) {
    _hint.Dismiss();
    SetTouchable(_saucesPool->Children(), false);
    _skewer->SetTouchable(false);
    BarbecueFocus::FocusOnSpreadPlace(*this).OnComplete([this] { BeginSpreading(); });
  }
  if (_hint.IsDue()) _hint.ShowTap(bottle.Position());
}

// The points to rub take touches only once the camera is close: on its way it carries them under the watch.
void ForestSorterGrill::BeginSpreading() {
  _skewer->OpenSauce(Sauce());
  AudioPlayer::Instance().Stop();
  AudioPlayer::Instance().PlaySpeech("zb-102");
  if (!_fController->IsFirstCustomerServed()) {
    _hint.ShowDrag(PointOnSkewer("helperPoint1"), PointOnSkewer("helperPoint2"));
  }
  _grillState = STATE_SPREAD_SAUCE;
}

void ForestSorterGrill::SpreadSauce() {
  if (Pointer::Pressed()) AudioPlayer::Instance().Play("mayonez", 0, kRubbingVolume, true);
  if (Pointer::Released()) AudioPlayer::Instance().Stop();
  const Handle<Object> touched = Pointer::IsDown() ? Touched() : nullptr;
  if (touched && _skewer->Rub(*touched)) FinishSpreading();
}

void ForestSorterGrill::FinishSpreading() {
  _helpSticker->ShowIngredient(Sauce());
  BarbecueFocus::SetDeffaultFocus(*this);
  // Once the camera is back at the glade, and not at the end of its move, which a very quick child can cut short.
  After(BarbecueFocus::kSeconds, Clock::Game,
        [customerArea = Handle<Collider>(_customer->GetCustomerTransform().Get<Collider>())] {
          customerArea->SetEnabled(true);
        });
  _skewer->SetTouchable(true);
  _skewer->SetOrderSkewerBeforeCustomer();
  _hint.Restart();
  _grillState = STATE_GIVE_ORDER_TO_CUSTOMER;
  AudioPlayer::Instance().Stop();
  After(AudioPlayer::Instance().PlaySpeech("zb-83"), Clock::Real, [] { AudioPlayer::Instance().PlaySpeech("zb-103"); });
}

void ForestSorterGrill::TouchToCustomerController() {
  if (_hint.IsDue()) _hint.ShowTap(PointOnSkewer(kMiddleOfSkewer));
  if (Pressed() == _skewer->Self()) {
    // A tap gives it for good.
    _skewer->SetTouchable(false);
    HandOver(BarbecueOrderSticker::kAfterTap);
  }
}

void ForestSorterGrill::DragToCustomerController() {
  Object& skewer = *_skewer;
  if (_hint.IsDue()) _hint.ShowDrag(PointOnSkewer(kMiddleOfSkewer), _customer->GetCustomerTransform().Position());
  // Cleared away while held: it is back in the stand.
  if (!_skewer->IsTouchable()) return _prevMousePos.reset();
  if (Pressed() == skewer) TakeSkewer();
  if (!_prevMousePos) return;
  // Both points go through the camera as it is now, which may still be zooming out.
  skewer.SetPosition(skewer.Position() + Pointer::WorldPosition() - Camera::Main().ToWorld(*_prevMousePos));
  _prevMousePos = Pointer::Position();
  if (!Pointer::IsDown()) DropSkewer();
}

// It may be caught on its way back to the board, and taken out of the paw again until it is cleared away.
void ForestSorterGrill::TakeSkewer() {
  Object& skewer = *_skewer;
  Tweens::KillOn(skewer);
  if (skewer.Parent() == _customer->Hand()) {
    skewer.SetParent(nullptr);
    _skewer->SetOrderSkewerBeforeCustomer();
  }
  _prevMousePos = Pointer::Position();
}

void ForestSorterGrill::DropSkewer() {
  _prevMousePos.reset();
  const Collider& customerArea = _customer->GetCustomerTransform().Get<Collider>();
  if (customerArea.IsEnabled() && customerArea.Contains(Pointer::WorldPosition())) {
    HandOver(BarbecueOrderSticker::kAfterDrag);
  } else {
    MoveTo(*_skewer, _selectionIngredientsPoint->Position(), kHandingSeconds);
    TurnTo(*_skewer, kLyingAngle, kHandingSeconds);
  }
}

// The customer takes no second skewer until this one is cleared away, so there is one hand-over for each grill.
void ForestSorterGrill::HandOver(float stickerHeight) {
  const Handle<Collider> customerArea = _customer->GetCustomerTransform().Get<Collider>();
  customerArea->SetEnabled(false);
  _hint.Dismiss();
  if (TimeController::Instance().TimeToArrowAngle() > 0) {
    _fController->SetSuccessfulBarbecuesCount(_fController->GetSuccessfulBarbecueCount() + 1);
  }
  _customer->SetCustomerState(ForestSorterCustomerState::STATE_CUSTOMER_RECEIVE_ORDER);
  _helpSticker->SlideTo(stickerHeight);
  _helpSticker->HideFood();

  _skewer->Self().SetParent(_customer->Hand());
  MoveLocalTo(*_skewer, {0, 0}, kHandingSeconds);
  TurnLocalTo(*_skewer, kCarriedAngle, kHandingSeconds);
  After(kHandingSeconds, Clock::Real, [this] {
    if (_skewer->Self().Parent() == _customer->Hand()) _skewer->SetOrderSkewerAfterCustomer(_customer->PawOrder());
  });

  // The skewer keeps this wait: the next order may have replaced the grill by its end.
  _skewer->After(kSecondsUntilClearing, Clock::Real, [skewer = _skewer, customer = _customer, customerArea] {
    skewer->ClearSkewer();
    customerArea->SetEnabled(true);
    customer->SetCustomerState(ForestSorterCustomerState::STATE_RESET_CUSTOMER);
  });
}
