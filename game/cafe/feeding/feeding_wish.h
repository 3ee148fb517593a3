#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/cafe/feeding/course.h"

class Animator;

namespace Fendrel::Objects {

// A guest's order, and the cloud that shows it. Fields: `cloud`; `desserts` and `coffees`, whose children are the
// icons; `atCounter` and `atTable`, where its parts float.
class FeedingWish : public Component {
 public:
  void DrawOrder();
  const std::string& Ordered(Course course) const { return Icon(course).Name(); }

  // `facing` is 1 for a guest who looks to the right, and -1 for one who looks to the left.
  void ShowAtCounter(float facing) { Show(_atCounter, facing); }
  void ShowAtTable(float facing) { Show(_atTable, facing); }
  void Hide();
  float HidingSeconds() const;

  // Puts a tick or a cross on that icon, and then takes both away. The cloud goes with its last icon.
  void Mark(Course course, bool right, const Action& then);

  void ListFields(Fields& fields) override;

 private:
  struct Spot {
    void ListFields(Fields& fields);

    Vec2 bubble{};
    Vec2 middle{};
    Vec2 cloud{};
  };

  Object& Icon(Course course) const { return course == Course::Dessert ? *_activeDessert : *_activeCoffee; }
  void Show(const Spot& spot, float facing);

  Handle<Animator> _cloud;
  Handle<Object> _desserts;
  Handle<Object> _coffees;
  Spot _atCounter;
  Spot _atTable;

  Handle<Object> _activeDessert;
  Handle<Object> _activeCoffee;
};

}  // namespace Fendrel::Objects
