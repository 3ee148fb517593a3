#pragma once

#include "game/forest/picnic/forest_feeding_item.h"
#include "game/forest/picnic/forest_food_maker.h"

// A thermos: it pours into the glass under its tap, and a full glass flies to the tray.
// Fields: `waypoint`, the world point that the flight curves through, and those of ForestFoodMaker.
class JuiceMaker : public ForestFoodMaker {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  std::string_view Kind() const override { return ForestFeedingItem::kJuice; }
  void Send(ForestFeedingItem& glass, const Object& place, float flightTime, Action land) override;

  void StartPouring();
  void StopPouring();

  Vec2 _waypoint{};
  Handle<Object> _stream;
  Handle<Object> _button;
  Handle<Object> _juice;
  float _streamY = 0;
  float _buttonY = 0;
};
