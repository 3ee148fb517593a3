#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/circus/stand/stand_order.h"

// Carries one popcorn and one candy floss, in its children "corn" and "candy".
class CircusFeedingTray : public Component {
 public:
  static constexpr float kVanishingTime = 1;

  // To where it now stands, looking larger while it is nearer.
  void SlideIn(Vec2 from, float seconds);
  // Both take kVanishingTime and destroy it with all that it carries. A served tray rises to the customer, shrinking;
  // one that nobody took shrinks on the counter and fades out.
  void HandOver();
  void Vanish();

  // Both refuse a second helping, which then stays where it is.
  bool ReceiveCandy(Object& candy, CircusFeedingSugar candyType);
  bool ReceivePopcorn(Object& package, CircusFeedingPopCorn packageColor);

  bool ContainsCandy() const { return _candyType.has_value(); }
  bool ContainsPopcorn() const { return _packageColor.has_value(); }
  bool IsFull() const { return ContainsCandy() && ContainsPopcorn(); }
  // 0, 1 or 2.
  int CountMatches(const StandOrder& order) const;

  // Sugar has been chosen for it.
  bool candyQued = false;

 private:
  void Place(Object& food, Object& place);

  std::optional<CircusFeedingSugar> _candyType;
  std::optional<CircusFeedingPopCorn> _packageColor;
};
