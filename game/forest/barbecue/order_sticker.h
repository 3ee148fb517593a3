#pragma once

#include "game/forest/barbecue/order_picture.h"

// The note at the top of the screen. It shows the order faintly, and each part in full once it is on the skewer.
class BarbecueOrderSticker : public Component {
 public:
  // Heights for SlideTo, from the top of the screen.
  static constexpr float kShown = -20;
  static constexpr float kAfterTap = 60;
  static constexpr float kAfterDrag = 240;
  static constexpr float kAtTheEnd = 70;

  void ShowFood(const BarbecueOrder& order);
  void MarkDone(const std::string& entry) { Picture().MarkDone(entry); }
  void HideFood();
  void SlideTo(float height);

 private:
  BarbecueOrderPicture& Picture() const;
};
