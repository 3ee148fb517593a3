#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/finding/items_to_find.h"

class Label;

// One kind of thing to find in one game.
class FindItemObject : public Tracked {
 public:
  FindItemObject(int targetValue, int currentFinding, ItemsToFind itemType, Handle<Object> target,
                 Handle<Label> textCount = {});

  void incrementCurrentCount() { ++currentFindingCount; }
  void decrementCurrentCount() { --currentFindingCount; }
  void decrementTargetCount() { --targetFindingCount; }
  // Writes the number still to find into the count text, if there is one.
  void UpdateObjectsCount() const;

  // The name contains the type's name in lower case.
  bool IsNamedIn(std::string_view objName) const;
  // More are still to find than are in flight.
  bool IsWanted() const { return targetFindingCount > 0 && targetFindingCount > currentFindingCount; }
  // One in flight has landed. Returns ItemIsFound, which the last one sets.
  bool CountArrival();
  // Replaces the logo's image and count text by its second child, the tick.
  void TickOffLogo() const;

  // Switches on `count` random candidates that have no collider within `radius`. If there are too few, that is logged,
  // and the target comes down to what can be found.
  void Place(int count, float radius);

  // The candidates, and those of them that are placed.
  std::vector<Handle<Object>> AllItemObjects;
  std::vector<Handle<Object>> ItemObjectsOnSceene;
  bool ItemIsFound = false;
  // Still to find, those in flight included; and in flight.
  int targetFindingCount;
  int currentFindingCount;
  const ItemsToFind typeOfItem;
  // Where the found ones fly.
  Handle<Object> itemLogoTarget;
  Handle<Label> TextCount;
  const std::string itemTypeName;

 private:
  bool TryToPlace(Object& candidate, float radius);
};

// The kinds of one game. Add one with emplace_back, or with BaseFinderController::InitFindItemType.
using FindItems = std::deque<FindItemObject>;
