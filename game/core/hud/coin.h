#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

// One coin in a scene, with a sprite and a collider. MoneyController makes it and decides where it goes.
// Fields: `jumpingCoinAmount` (3), the height of its hop, and `coinSpeed` (25), both in world units.
class Coin : public Component {
 public:
  // It is the child's, and on its way to the wallet or about to be.
  bool IsClaimed() const { return _claimed; }
  void Claim();

  void SetTappable(bool tappable);
  void DrawAt(std::string_view layer, int order);

  // Hops, then flies; any earlier flight ends. The goal is asked every frame, since the wallet moves with the camera.
  void Fly(const std::function<Vec2()>& goal, const Action& arrived);

  void ListFields(Fields& fields) override;

 private:
  void Glide(const std::function<Vec2()>& goal, const Action& arrived);

  float _jumpingCoinAmount = 3;
  float _coinSpeed = 25;
  bool _claimed = false;
};
