#pragma once

#include <map>

#include "engine/scene/object.h"
#include "game/circus/burgers/circus_sorter_order.h"

class Particles;

// The burger or hot dog that grows on the plate.
// Fields: `plate`; `bunPairs`, the parent of the pairs, each with a "bottom" and a "top"; `tablePoints`, for each dish
// the place that its pair flies to, with the halves' resting points "bottom" and "top"; `foodFlySpeed` (1.8);
// `sparkles`, played when it is finished.
class CircusDish : public Component {
 public:
  // Picks the ordered pair, and brings it in front of the others.
  void Begin(const CircusSorterOrder& order);

  Object& Plate() const { return *_plate; }
  Object& Buns() const { return *_buns; }
  Object& BottomBun() const { return *_bottomBun; }
  Object& TopBun() const { return *_topBun; }
  // Where the bottom bun lies, or will when it has landed.
  Vec2 RestingPlace() const;

  // The sprite order of whatever goes on next.
  int NextOrder() const { return _lastSpriteOrder; }
  int TakeOrder() { return _lastSpriteOrder++; }

  // The pair flies to the table and parts there.
  Tween LayOutBuns();
  // Unless it is `centred`, it stays where it is until the top bun comes.
  void AddIngridient(Object& part, bool centred);
  void OfferTopBun();
  void Close();

  void ListFields(Fields& fields) override;

 private:
  void FixDraggableBunsSortingOrder();
  Tween FlyTo(Object& thing, const Object& point);
  Object& TablePoint() const { return *_tablePoints.at(_foodType); }

  Handle<Object> _plate;
  Handle<Object> _bunPairs;
  std::map<CircusSorterFoodType, Handle<Object>> _tablePoints;
  float _foodFlySpeed = 1.8f;
  Handle<Particles> _sparkles;

  CircusSorterFoodType _foodType{};
  Handle<Object> _buns;
  Handle<Object> _bottomBun;
  Handle<Object> _topBun;
  std::vector<Handle<Object>> _layers;
  int _lastSpriteOrder = 6;
};
