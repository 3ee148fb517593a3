#pragma once

#include "game/fair/candy/fair_feeding_wish.h"
#include "game/fair/candy/sweet_button.h"

// A lollipop that flies to the tray, leaves its like there, and is back in its rack. Fields: `lollipop`, the shape.
class LollipopButton : public SweetButton {
 public:
  std::string Word() const override { return EnumWord(_lollipop); }
  Tween MoveToTray(FairFeedingTray& tray) override;
  void PutBack() override;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  void ReturnToRack();

  FairFeedingLollipop _lollipop{};
  Vec2 _home{};
  int _rackOrder = 0;
};
