#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/circus/stand/stand_order.h"

class Animator;

// The order of the customer at the bar, and the patience that runs out while it shows.
// Fields: `cloudsAnimator`, with the flag "isActive"; `foodOrdered`, whose children "corn" and "candy" hold a picture
// for each colour; `patienceBar`, whose parent is the whole patience display.
class StandOrderCloud : public Component {
 public:
  // Raised in every frame from then on, until the cloud is hidden.
  Event<> PatienceIsOver;

  void Show(const StandOrder& order);
  void Hide();
  bool IsCloudsActive() const { return _isShown; }

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void UpdateReadyFood(const StandOrder& order);
  void UpdatePatience();
  void FadePatience(float alpha, float seconds);

  Handle<Animator> _cloudsAnimator;
  Handle<Object> _foodOrdered;
  Handle<Object> _patienceBar;

  bool _isShown = false;
  float _currentWaitingTime = 0;
};
