#pragma once

#include <string_view>

#include "engine/scene/object.h"

// A burger or a glass of juice. It waits, switched off, in the pool that is its parent in the scene.
// It owns every step of its own way to the tray, so that returning it ends them all.
class ForestFeedingItem : public Component {
 public:
  // What every item's name holds one of.
  static constexpr std::string_view kFood = "food";
  static constexpr std::string_view kJuice = "juice";

  // The pool's next free item, still switched off.
  static ForestFeedingItem& TakeFrom(Object& pool);

  // Its name holds that kind, or the name of that wish.
  bool Is(std::string_view name) const;

  // Brings it in front of the trays.
  void SetFoodSortingOrder(int placeIndex);
  void SetOrderObjectToPool();
  void ShrinkIntoPool();

 private:
  void OnCreate() override;

  Handle<Object> _pool;
  int _restingOrder = 0;
};
