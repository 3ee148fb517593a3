#pragma once

#include "engine/scene/object.h"
#include "game/core/finding/items_to_find.h"

class ForestCatalogue;

// A place for a berry or a mushroom, with a Sprite and a CircleCollider. Its object bears the name of the type that it
// shows, or "empty".
class ForestFindItem : public Component {
 public:
  // A lean to either side, in degrees, so that no two things stand alike.
  static float RandomTilt();

  // Remembers where it belongs; before anything else.
  void InitItemObject();
  void InitTypeItem(ItemsToFind type, bool isColliderEnabled);
  void ResetTypeItem();

  bool IsEmpty() const;
  ItemsToFind TypeOfItem() const { return _typeOfItem; }

  void OnOverlap(Collider& other) override;

 private:
  void GoHome();

  Handle<ForestCatalogue> _catalogue;
  Handle<Object> _startParent;
  Vec2 _startLocalPosition{};
  int _startSortingOrder = 0;
  ItemsToFind _typeOfItem{};
};
