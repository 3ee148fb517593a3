/*
 * Takes a skewer through one round: pieces are threaded, fried, sauced and served, and ClearSkewer
 * makes it ready for the next. Home records remember where the skewer and each piece lay, and
 * _placesTaken moves along _places as pieces come. OpenSauce picks the layer that Rub and
 * ClearSkewer then work on, so it has to come before them.
 */
#include "game/forest/barbecue/skewer.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/core/helpers/extensions.h"

namespace {

constexpr float kSkewerSpeed = 6;
constexpr float kPieceSpeed = 4.5f;
constexpr float kSteamingSeconds = 8;

constexpr int kRestingOrder = 109;
constexpr int kSauceOrder = 112;
constexpr int kServingOrder = 120;
constexpr int kFlyingOrder = 200;

void SetOrder(const Object& tree, int order) {
  for (const Handle<Sprite>& sprite : tree.AllInTree<Sprite>()) sprite->SetOrder(order);
}

void SetCollidersEnableState(const Object& tree, bool enabled) {
  for (const Handle<Collider>& collider : tree.AllInTree<Collider>()) collider->SetEnabled(enabled);
}

// No point of it is left to rub.
bool IsEmptySaucePoints(const Object& sauce) {
  // Rub sets a point's alpha to exactly 1, so the plain comparison holds. A layer without sprites
  // counts as fully rubbed.
  return std::ranges::all_of(sauce.AllInTree<Sprite>(),
                             [](const Handle<Sprite>& point) { return point->Alpha() == 1; });
}

void ChangeRawToFried(const Object& piece, bool fried) {
  piece.Child("fried").SetOn(fried);
  piece.Child("raw").SetOn(!fried);
}

}  // namespace

BarbecueSkewer::Home BarbecueSkewer::Home::Of(Object& object) {
  return {object, object.Parent(), object.LocalPosition(), object.Scale(), object.LocalTurn()};
}

void BarbecueSkewer::Home::Return() const {
  // A tween still running would carry the object away again after its return.
  Tweens::KillOn(*object);
  // The parent comes first, because the local values below are measured from it.
  object->SetParent(parent);
  object->SetLocalPosition(position);
  object->SetScale(scale);
  object->SetLocalTurn(turn);
}

void BarbecueSkewer::OnCreate() {
  _home = Home::Of(Self());
  for (const Handle<Object>& child : Self().Children()) {
    // Places are kept in child order, and that is the order in which they fill.
    if (Text::Contains(child->Name(), "ingredientpoint")) _places.push_back(child);
  }
}

int BarbecueSkewer::PlacesFor(const Object& piece) {
  // The 1 is tested first, so a name with both digits takes one place.
  if (Text::Contains(piece.Name(), "1")) return 1;
  if (Text::Contains(piece.Name(), "2")) return 2;
  throw std::invalid_argument(piece.Path() + " needs a 1 or a 2 in its name");
}

Tween BarbecueSkewer::FlyTo(Vec2 point) {
  return MoveTo(Self(), point, MathExtensions::GetTimeBySpeed(Self().Position(), point, kSkewerSpeed));
}

void BarbecueSkewer::SetTouchable(bool touchable) { Self().Get<Collider>().SetEnabled(touchable); }

bool BarbecueSkewer::IsTouchable() const { return Self().Get<Collider>().IsEnabled(); }

void BarbecueSkewer::Thread(Object& piece, Action landed) {
  const int places = PlacesFor(piece);
  const Vec2 first = _places.at(_placesTaken)->Position();
  // Throws if the piece needs more places than are left. _placesTaken is still unchanged then, and
  // the piece has not been touched.
  const Vec2 last = _places.at(_placesTaken + places - 1)->Position();
  _placesTaken += places;

  // Recorded before the change of parent, or Return would put the piece back on the skewer.
  _pieces.push_back(Home::Of(piece));
  piece.SetParent(Self());
  piece.SetOn(true);
  SetOrder(piece, kFlyingOrder);
  const float seconds = MathExtensions::GetTimeBySpeed(piece.Position(), first, kPieceSpeed);
  // The piece lands midway between its first and last place. For a piece of one place they are the
  // same, so it lands right on it.
  MoveAlong(piece, {Self().Child("skewerpoint").Position(), (first + last) / 2.f}, seconds)
      .Ease(Ease::Linear)
      .OnComplete([this, &piece, landed = std::move(landed)] {
        // The stick's order is read on landing, since it may have been restacked during the
        // flight.
        SetOrder(piece, Self().Get<Sprite>().Order() + 1);
        landed();
      });
}

void BarbecueSkewer::Fry() {
  for (const Home& piece : _pieces) ChangeRawToFried(*piece.object, true);
}

void BarbecueSkewer::StartSteaming() {
  const Handle<Particles> smoke = Self().Child("smoke").Get<Particles>();
  smoke->Play();
  // Holds the particles themselves and not the skewer, so only the smoke is touched when the time
  // is up.
  After(kSteamingSeconds, Clock::Real, [smoke] { smoke->Stop(); });
}

void BarbecueSkewer::OpenSauce(const std::string& sauce) {
  _sauceOnSkever = Self().Child(sauce);
  SetCollidersEnableState(*_sauceOnSkever, true);
}

bool BarbecueSkewer::Rub(const Object& touched) {
  // Anything that is not a direct child of the open sauce layer is ignored.
  if (touched.Parent() != _sauceOnSkever) return false;
  touched.Get<Sprite>().SetAlpha(1);
  const bool spread = IsEmptySaucePoints(*_sauceOnSkever);
  // With the colliders off, the finished layer takes no more touches.
  if (spread) SetCollidersEnableState(*_sauceOnSkever, false);
  return spread;
}

void BarbecueSkewer::SetOrderSkewerBeforeCustomer() { Stack(kServingOrder); }

// Stack uses three orders in a row, so starting 3 lower keeps them all below the paw: for a paw at
// 50 they are 47, 48 and 49.
void BarbecueSkewer::SetOrderSkewerAfterCustomer(int pawOrder) { Stack(pawOrder - 3); }

void BarbecueSkewer::Stack(int order) {
  // Goes from the widest to the narrowest. The pieces hang in this tree too, so their own order
  // must be set after it, and the stick's last. From 120, the stick gets 120, the pieces 121 and
  // the rest 122.
  SetOrder(Self(), order + 2);
  for (const Home& piece : _pieces) SetOrder(*piece.object, order + 1);
  Self().Get<Sprite>().SetOrder(order);
}

void BarbecueSkewer::ClearSkewer() {
  for (const Home& piece : std::exchange(_pieces, {})) {
    ChangeRawToFried(*piece.object, false);
    // The pieces leave the tree here, before SetOrder below gives everything in it the sauce's
    // order.
    piece.Return();
    piece.object->SetOn(false);
  }
  _placesTaken = 0;
  for (const Handle<Sprite>& point : _sauceOnSkever->AllInTree<Sprite>()) point->SetAlpha(0);
  SetOrder(Self(), kSauceOrder);
  Self().Get<Sprite>().SetOrder(kRestingOrder);
  Self().Child("smoke").Get<Particles>().Stop();
  _home.Return();
  SetTouchable(false);
}
