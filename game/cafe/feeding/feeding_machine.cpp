/*
 * Moves a machine in and out of view, lays out its menu and makes one product at a time. Make
 * leads through Dispense, and through Pour if there is a stream, to Offer, which announces the
 * product; ThrowProduct then sends it to the tray. `_step` holds the pending stage and `_flight`
 * the throw, so ResetOrders can break off the work at either point.
 */
#include "game/cafe/feeding/feeding_machine.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/cafe/feeding/feeding_product.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Objects {

namespace {

constexpr float kLiftSeconds = 0.5f;

}  // namespace

void FeedingMachine::ListFields(Fields& fields) {
  fields.Required("menu", _menu);
  fields.Required("outlet", _outlet);
  fields.Required("light", _light);
  fields.Optional("products", _products);
  fields.Optional("stream", _stream);
  fields.Required("firstOrderPlace", _orderPlace);
  fields.Required("orderPlaceStep", _orderPlaceStep);
  fields.Required("throwBoost", _throwBoost);
  fields.Optional("onTheRight", _onTheRight);
  fields.Required("servingInset", _servingInset);
  fields.Required("waitingOutset", _waitingOutset);
  fields.Required("upY", _upY);
  fields.Required("downY", _downY);
}

void FeedingMachine::OnStart() { Self().SetX(WaitingX()); }

// Depends on the camera's view when it is called. With a view from -5 to 5 and an outset of 2, a
// machine on the right waits at 7 and one on the left at -7.
float FeedingMachine::WaitingX() const {
  const Rect view = Camera::Main().View();
  return _onTheRight ? view.max.x + _waitingOutset : view.min.x - _waitingOutset;
}

Tween FeedingMachine::SlideIn() {
  const Rect view = Camera::Main().View();
  const float x = _onTheRight ? view.max.x - _servingInset : view.min.x + _servingInset;
  return MoveLocalXTo(*this, x, 0.9f).Ease(Ease::Linear);
}

Tween FeedingMachine::SlideOut() { return MoveXTo(*this, WaitingX(), 0.8f).Ease(Ease::Linear); }

Tween FeedingMachine::Rise() { return MoveLocalYTo(*this, _upY, kLiftSeconds).Ease(Ease::Linear); }

void FeedingMachine::Sink() { MoveLocalYTo(*this, _downY, kLiftSeconds).Ease(Ease::Linear); }

void FeedingMachine::SetActiveOrdersIcons(const std::vector<Vec2>& places, std::string_view order) {
  // The ordered icon goes first, so it is sure to be shown; others fill the remaining places in
  // the menu's order.
  _activeIcons = {_menu->Child(order)};
  for (const Handle<Object>& icon : _menu->Children()) {
    if (icon->Name() != order && _activeIcons.size() < places.size()) _activeIcons.push_back(icon);
  }

  std::vector<Vec2> taken = places;
  // Moves the ordered icon away from the first place. If `_orderPlace` is 1, it gets places[1],
  // and the next icon gets places[0].
  std::swap(taken.at(0), taken.at(_orderPlace));
  // The next visit uses another place when the step isn't zero. `at` throws once the index leaves
  // the list, so start and step must fit the number of visits.
  _orderPlace += _orderPlaceStep;
  for (std::size_t i = 0; i < _activeIcons.size(); ++i) {
    _activeIcons[i]->SetLocalPosition(taken[i]);
    _activeIcons[i]->SetOn(true);
  }
}

void FeedingMachine::DisableAllProduct() {
  // The colour is restored before the list is cleared, while the icons can still be reached;
  // otherwise they would come back grey.
  SetColorActiveIcons(kWhite);
  for (const Handle<Object>& icon : _activeIcons) icon->SetOn(false);
  _activeIcons.clear();
}

void FeedingMachine::SetActiveListMenu(bool open) {
  _menuIsOpen = open;
  for (const Handle<Object>& icon : _activeIcons) icon->Get<Collider>().SetEnabled(open);
}

void FeedingMachine::SetColorActiveIcons(Color color) {
  for (const Handle<Object>& icon : _activeIcons) icon->Get<Sprite>().SetTint(color);
}

void FeedingMachine::Make(Object& icon) {
  constexpr float kPunchSeconds = 0.5f;
  PunchScale(icon, Vec2(0.3f), kPunchSeconds);
  // Waits for the icon's punch to end. Each later stage overwrites `_step`, so one Kill stops the
  // chain wherever it stands.
  _step = After(kPunchSeconds, Clock::Game, [this, name = icon.Name()] { Dispense(name); });
}

void FeedingMachine::Dispense(std::string_view name) {
  _product = _products->Child(name).Get<FeedingProduct>();
  _product->Appear(_outlet->Child(0).Position(), !_stream);
  AudioPlayer::Instance().Play("Apparat vudaet");
  _step = MoveTo(*_product, _outlet->Child(1).Position(), 0.7f).Ease(Ease::Linear).OnComplete([this] {
    // A machine without a stream rings and offers at once; one with a stream has to fill its
    // product first.
    if (_stream) return Pour();
    Ring();
    Offer();
  });
}

void FeedingMachine::Pour() {
  AudioPlayer::Instance().Play("Voda v stakan");
  _stream->Play();
  _step = After(0.6f, Clock::Real, [this] {
    _product->Fill();
    // The drink can be taken 0.15 seconds before the bell, which is why ThrowProduct has to cancel
    // the ring.
    Offer();
    _step = After(0.15f, Clock::Real, [this] { Ring(); });
  });
}

void FeedingMachine::Offer() {
  // The product must be touchable before listeners hear of it, as they start to expect a press on
  // it.
  _product->SetTouchable(true);
  OnProductReady.Raise();
}

void FeedingMachine::Ring() {
  AudioPlayer::Instance().Play("microwave");
  _light->SetOn(true);
  _product->Shine();
}

void FeedingMachine::ThrowProduct(Vec2 target, const Action& landed) {
  // A drink that is snatched before the bell must not start to pulse in the air.
  _step.Kill();
  After(0.5f, Clock::Real, [this] { _light->SetOn(false); });
  _product->Lift();
  _flight = Extensions::ProjectileMotion(*this, *_product, target, _throwBoost, false, [this, landed] {
    // The product is forgotten before `landed` runs, so whoever it calls finds the machine empty.
    std::exchange(_product, nullptr)->PutAway();
    landed();
  });
}

void FeedingMachine::ResetOrders() {
  _step.Kill();
  // With the flight stopped, `landed` is not called for a product that was in the air.
  _flight.Stop();
  _light->SetOn(false);
  if (_stream) _stream->Stop();
  // There may be no product: none was made yet, or it has already landed.
  if (_product) std::exchange(_product, nullptr)->PutAway();
}

}  // namespace Fendrel::Objects
