/*
 * Looks up a visit's points in the cafe settings; a chair with any name but the left one's counts
 * as the right.
 */
#include "game/cafe/feeding/feeding_seat.h"

#include "engine/scene/object.h"
#include "game/cafe/cafe_setting.h"

namespace Fendrel::Objects {

FeedingSeat FeedingSeat::Of(const Object& chair) {
  const bool left = chair.Name() == kLeftChair;
  const Settings::CafeSetting& cafe = *Settings::CafeSetting::Instance();
  // Two of the setting's lists begin with the left chair, three with the right, so left reads 0
  // and 1.
  const int leftFirst = left ? 0 : 1;
  const int rightFirst = 1 - leftFirst;
  return {.isLeft = left,
          .middle = cafe.middleTargetPos[leftFirst],
          .beforeChair = cafe.targetPosChair[leftFirst],
          .onChair = cafe.clientSitPos[rightFirst],
          .salver = cafe.salverTargetPos[rightFirst],
          .exit = cafe.clientLeavePos[rightFirst]};
}

}  // namespace Fendrel::Objects
