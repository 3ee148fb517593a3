#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

class ForestFeedingItem;

// One tray: its places, and the items that lie on them or are on their way there.
class ForestFeedingTray : public Owner {
 public:
  ForestFeedingTray(Object& trayObject, Object& allTraysPool);

  Object& TrayObject() const { return *_trayObject; }
  int PlaceCount() const { return static_cast<int>(_placesOnTray.size()); }
  bool IsEmpty() const { return _foodOnTray.empty(); }
  // The first free place, if there is one.
  Handle<Object> CheckFreePlaceOnTray() const;
  bool FreePlacesIsAvaliableOnTray() const { return bool(CheckFreePlaceOnTray()); }
  bool IsOrderobjectOnTray(std::string_view itemtype) const;
  // Every place has its item, and all have landed.
  bool IsAllFoodOnTray() const;

  // Counts the item from now on, and returns the place that is kept for it.
  Object& PutFoodOnTray(ForestFeedingItem& item);
  void Land(ForestFeedingItem& item, Object& place);

  // Draws the tray at that order, and its items just above.
  void SetOrder(int order);
  // The further it is above or below the counter, the smaller it looks.
  void TrayScaler();
  // Ends the slide that is under way, if any.
  Tween SlideTo(Vec2 position, float seconds);
  void StopSliding() { _slide.Kill(); }

  // The item on the side of a customer at that x.
  ForestFeedingItem& GetClosetsOrdreObject(float customerPos) const;
  // Returns the item to its pool, and slides what is left towards the customer.
  void TakeOff(ForestFeedingItem& item, float customerPos);

  // Empties it: at the counter at once, or when it has slid back there, where it is then switched off.
  void MoveTrayToPool(bool clearImidiately);

 private:
  void TrayIlluminator();
  void TakeFoodCloserOntray(float customerPos);
  std::vector<Handle<ForestFeedingItem>> Clear();

  Handle<Object> _trayObject;
  Handle<Object> _allTraysPool;
  std::vector<Handle<Object>> _placesOnTray;
  std::vector<Handle<ForestFeedingItem>> _foodOnTray;
  int _restingOrder;
  // The glow's factor on its size.
  float _swell = 1;
  Tween _glow;
  Tween _slide;
};
