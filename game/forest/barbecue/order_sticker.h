#pragma once

#include "game/forest/barbecue/order_picture.h"

// The note at the top of the screen. It shows the order faintly, and each part in full and ticked once it is on the
// skewer.
class BarbecueOrderSticker : public Component {
 public:
  // Heights for SlideTo, from the top of the screen.
  static constexpr float kShown = -20;
  static constexpr float kAfterTap = 60;
  static constexpr float kAfterDrag = 240;
  static constexpr float kAtTheEnd = 70;

  void ShowFood(const BarbecueOrder& order);
  void ShowIngredient(const std::string& entry) { Picture().ShowIngredient(entry); }
  void HideFood();
  void SlideTo(float height);

 private:
  BarbecueOrderPicture& Picture() const;
};
