#pragma once

#include <vector>

#include "engine/scene/component.h"

// A small table of the background crowd. A seat's name holds "left" or "right", and ends in "employed" once it is
// taken. Fields: `mugPoints`, the seats in the order they are filled; and `leftFoodOnMugTray`, `rightFoodOnMugTray`,
// `leftDrinkOnMugTray`, `rightDrinkOnMugTray`, each an object whose switched-off children are the things to choose
// from.
class BackgroundMug : public Component {
 public:
  // Lays the table with one thing of each holder.
  void InitMugTray();

  bool IsAllMugPointsEmployed() const { return !GetFreeMugPoint(); }
  Handle<Object> GetFreeMugPoint() const;
  static void EmployMugPoint(Object& point);

  Object& GetFoodBasedOnPoint(const Object& point) const;
  Object& GetDrinkBasedOnPoint(const Object& point) const;

  void ListFields(Fields& fields) override;

 private:
  std::vector<Handle<Object>> _mugPoints;
  // The holders, and from InitMugTray on the chosen things.
  Handle<Object> _leftFoodOnMugTray;
  Handle<Object> _rightFoodOnMugTray;
  Handle<Object> _leftDrinkOnMugTray;
  Handle<Object> _rightDrinkOnMugTray;
};
