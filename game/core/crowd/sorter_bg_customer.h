#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/helpers/random_list.h"

class Animator;
class Sprite;

// One of the background crowd: talks, laughs, eats and drinks without end. core/crowd/crowd.animator.yaml has its
// states. Fields: `characterTransform`, the body that is seated and mirrored (its own object).
class SorterBgCustomer : public Component {
 public:
  // Faces the table from that seat, and begins to move after `delay` seconds of real time.
  void SitDown(const Object& point, Object& food, Object& drink, float delay);

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  void CheckScaleBeforePutOnMug(const std::string& pointName);
  void FlipCharachter();
  void PlayRandomAnimation();
  void OnCue(const std::string& cue);
  void TakeFromTray(Object& thing);

  Handle<Object> _characterTransform;
  Handle<Object> _foodToEat;
  Handle<Object> _juiceToDrink;
  Handle<Animator> _animator;
  Extensions::RandomList<std::string> _randomAnimations{
      {"idle_sit_talk", "forest_drinkin_put_back", "sit_on_chair_joy", "forest_eat_put_back", "rjet3"}};
  Handle<Sprite> _stuffInHand;
};
