#pragma once

#include "engine/scene/object.h"

class ForestFeedingItem;
class ForestFeedingTray;

// Something on the picnic's counter that sends an item to the tray when it is pressed. Fields: `pool`.
class ForestFoodMaker : public Component {
 public:
  // Does nothing if the tray has, or is about to get, an item of this kind.
  void Make(ForestFeedingTray& tray);

  void ListFields(Fields& fields) override;

 protected:
  // Plays the making, in which the item flies for `flightTime` and then calls `land`. The collider is off by then, and
  // is the maker's to switch on again.
  virtual void Send(ForestFeedingItem& item, const Object& place, float flightTime, Action land) = 0;

 private:
  virtual std::string_view Kind() const = 0;

  Handle<Object> _pool;
};
