#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/cafe/feeding/course.h"

namespace Fendrel::Objects {

// A tray. Each of its two holders has a hidden copy of every product of its course.
class Salver : public Component {
 public:
  Object& Holder(Course course) const;
  void ActiveOrderOnSalver(Course course, std::string_view product);
  // What lies there, if anything.
  Handle<Object> Served(Course course) const;
  void DisablesSelectedOrder(Course course);
  void Empty();
  bool IsFull() const { return Served(Course::Dessert) && Served(Course::Coffee); }

  // Once it has shrunk away on the counter, it grows again at that point.
  Tween MoveToTable(Vec2 place);
  // Empty and unseen, to where it began.
  void ResetSalver();

 private:
  void OnCreate() override;

  void SalverChangeLayerName(std::string_view layer);

  Vec2 _counterPlace{};
  Vec2 _counterScale{};
};

}  // namespace Fendrel::Objects
