/*
 * Builds the dish out of loose objects by moving, reparenting and layering them. Begin must come
 * first, since it picks the bun pair and the dish on which the other steps rest. The bottom bun
 * then carries each added part and at last the top bun, so moving it moves the whole dish. One
 * counter hands out sprite orders, so what is added later is drawn above.
 */
#include "game/circus/burgers/circus_dish.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/core/helpers/extensions.h"

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr Vec2 kHotDogTopOffset{0.5f, -0.5f};

}  // namespace

void CircusDish::ListFields(Fields& fields) {
  fields.Required("plate", _plate);
  fields.Required("bunPairs", _bunPairs);
  fields.Required("tablePoints", _tablePoints);
  fields.Optional("foodFlySpeed", _foodFlySpeed);
  fields.Required("sparkles", _sparkles);
}

void CircusDish::Begin(const CircusSorterOrder& order) {
  _foodType = order.foodType;
  _buns = _bunPairs->Child(order.PartName(order.bunsColor));
  _bottomBun = _buns->Child("bottom");
  _topBun = _buns->Child("top");
  FixDraggableBunsSortingOrder();
}

// Starting at 6, the bottom bun takes 6 and the top one gets 7 without using it up. The next
// TakeOrder gives 7 as well, and OfferTopBun later lifts the top bun above the fillings.
void CircusDish::FixDraggableBunsSortingOrder() {
  _bottomBun->Get<Sprite>().SetOrder(TakeOrder());
  _topBun->Get<Sprite>().SetOrder(NextOrder());
}

Vec2 CircusDish::RestingPlace() const { return TablePoint().Child("bottom").Position(); }

Tween CircusDish::LayOutBuns() {
  // The child has chosen: the other buns stay on the shelf, and take no touches while the camera passes over them.
  for (const Handle<Object>& pair : _bunPairs->Children()) pair->Get<Collider>().SetEnabled(false);
  _bottomBun->Get<Collider>().SetEnabled(true);
  return StartSequence()
      .Then(FlyTo(*_buns, TablePoint()))
      .Then(FlyTo(*_bottomBun, TablePoint().Child("bottom")))
      .With(FlyTo(*_topBun, TablePoint().Child("top")));
}

Tween CircusDish::FlyTo(Object& thing, const Object& point) {
  return StartSequence()
      .Then(MoveTo(thing, point.Position(), kFlightSeconds))
      .With(TurnTo(thing, point.Turn(), kFlightSeconds))
      .With(ScaleTo(thing, point.Scale(), kFlightSeconds));
}

void CircusDish::AddIngridient(Object& part, bool centred) {
  part.SetParent(_bottomBun);
  part.Get<Sprite>().SetOrder(TakeOrder());
  // The size is read before the part is added, so the first one gets layer 0.
  if (centred) MoveLocalTo(part, CircusSorterOrder::LayerPlace(static_cast<int>(_layers.size())), kFlightSeconds);
  _layers.push_back(part);
}

void CircusDish::OfferTopBun() {
  _topBun->Get<Sprite>().SetOrder(TakeOrder());
  _topBun->Get<Collider>().SetEnabled(true);
}

void CircusDish::Close() {
  // The top bun would float above fillings that were left lying about.
  int layer = 0;
  for (const Handle<Object>& part : _layers) MoveLocalTo(*part, CircusSorterOrder::LayerPlace(layer++), kFlightSeconds);

  const float seconds = MathExtensions::GetTimeBySpeed(_bottomBun->Position(), _topBun->Position(), _foodFlySpeed);
  // As a child of the bottom bun, the top one closes on it while both travel to the plate.
  _topBun->SetParent(_bottomBun);
  MoveLocalTo(*_topBun, _foodType == CircusSorterFoodType::FOOD_HOTDOG ? kHotDogTopOffset : Vec2(), seconds);
  MoveTo(*_bottomBun, _plate->Position(), kFlightSeconds).OnComplete([this] { _sparkles->Play(); });
}
