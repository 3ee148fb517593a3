#pragma once

#include "engine/scene/object.h"

class Animator;
class ForestFeedingItem;

// A picnic customer's cloud, with the one food and the one drink that it asks for all game.
class ForestWish : public Component {
 public:
  void Show();
  void Hide();
  // Whether it leans to the other side than in the scene.
  void SetMirrored(bool mirrored);

  bool IsObjectInOrder(const ForestFeedingItem& item) const;
  // A tick or a cross pops up on the wish of the item's kind.
  void ActivateCheckMark(const ForestFeedingItem& item);

 private:
  void OnCreate() override;

  Object& IconFor(const ForestFeedingItem& item) const;

  Handle<Animator> _cloud;
  Handle<Object> _activeFood;
  Handle<Object> _activeDrink;
};
