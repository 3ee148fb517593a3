#pragma once

#include "engine/base/math.h"

class Object;

namespace Fendrel::Objects {

// The points that a visit passes, for one of the table's two chairs.
struct FeedingSeat {
  static constexpr const char* kLeftChair = "client_chair_left";
  static constexpr const char* kRightChair = "client_chair_right";

  static FeedingSeat Of(const Object& chair);

  bool isLeft = false;
  // The turn on the way round the table to the counter.
  Vec2 middle{};
  Vec2 beforeChair{};
  Vec2 onChair{};
  Vec2 salver{};
  Vec2 exit{};
};

}  // namespace Fendrel::Objects
