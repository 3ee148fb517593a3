#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/helpers/random_list.h"

// Characters who stroll along one path, either way, at scale 0.4. The game says when the next one sets off.
// Each has a SpriteOrderAndLayerController, and an Animator with the state "walk_footOUT" on it or below it.
// Fields: `customersParent`, whose children wait unseen for their turn; `positionsPoolParent`, whose children are the
// points of the path from left to right; `walkSpeed`.
class PassersBy : public Component {
 public:
  // Sends a random character along the whole path, and takes it back at the end. None if they are all out.
  Handle<Object> SendOne();
  // Stops a character where it is. It is then the game's to move, and to return.
  static void TakeOffPath(Object& character);
  void ReturnCharacter(Object& character);

  float WalkSpeed() const { return _walkSpeed; }
  // The seconds from one end of the path to the other.
  float WalkDuration() const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  std::vector<Vec2> PathPoints() const;
  void Walk(Object& character, std::vector<Vec2> points);

  Handle<Object> _customersParent;
  Handle<Object> _positionsPoolParent;
  float _walkSpeed = 0;

  Extensions::CyclicList<int> _customerLayers;
};
