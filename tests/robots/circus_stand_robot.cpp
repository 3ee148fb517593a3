/*
 * Serves at the circus stand by filling the tray with candy and popcorn and then tapping it. Each
 * call makes at most one move, chosen from what the tray and the machines report. The colours come
 * from the order cloud, so nothing happens until the clouds are active and a tray can be touched.
 */
#include "engine/scene/world.h"
#include "game/circus/stand/circus_feeding_tray.h"
#include "game/circus/stand/cotton_candy_maker.h"
#include "game/circus/stand/popcorn_machine.h"
#include "game/circus/stand/stand_order_cloud.h"
#include "game/core/progress/age_controller.h"
#include "tests/robots/robot.h"

namespace {

// The thing on the counter of the colour that one group of the cloud shows.
Handle<Object> Wished(const std::string& group, const std::string& namePrefix) {
  for (const Handle<Object>& picture : World::Get("food_ordered/" + group).Children()) {
    if (picture->IsOn()) return Sight::FirstTouchable(Sight::Named(namePrefix + picture->Name()));
  }
  return {};
}

void SpinCandy(Robot& robot, const CottonCandyMaker& maker) {
  // For AGE_TWO_PLUS the press is enough; otherwise the call goes on until the maker has stopped
  // making candy.
  if (!robot.Press(maker.Self()) || AgeController::IsAge(Age::AGE_TWO_PLUS)) return;
  robot.WaitUntil([&] { return !maker.IsMakingCandy(); });
}

const RobotFor kCircusStand({"CircusFeeding"}, [](Robot& robot) {
  const Handle<Object> trayObject =
      Sight::FirstTouchable([](const Object& each) { return static_cast<bool>(each.Find<CircusFeedingTray>()); });
  if (!trayObject || !World::Get("order").Get<StandOrderCloud>().IsCloudsActive()) return;
  const auto& tray = trayObject->Get<CircusFeedingTray>();
  const auto& maker = World::Get("CottonCandyMaker").Get<CottonCandyMaker>();

  if (tray.IsFull()) {
    robot.Tap(trayObject);
  } else if (!tray.candyQued && !tray.ContainsCandy()) {
    robot.Tap(Wished("candy", "sugar_"));
  } else if (!tray.ContainsPopcorn() && !World::Get("popcorn_machine").Get<PopcornMachine>().IsFilling()) {
    // While the popcorn machine is filling, this branch is skipped, which leaves the time free for
    // spinning candy that is already queued.
    robot.Tap(Wished("corn", "package_"));
  } else if (maker.IsSugarReady() && !maker.IsMakingCandy()) {
    SpinCandy(robot, maker);
  }
});

}  // namespace
