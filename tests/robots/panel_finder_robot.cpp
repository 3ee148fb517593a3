/*
 * While a search is on, taps one thing of a wanted kind, passing over kinds that have nothing
 * within reach.
 */
#include "engine/scene/world.h"
#include "game/core/finding/panel_finder_controller.h"
#include "tests/robots/robot.h"

namespace {

const RobotFor kPanelFinder({"FairFind", "BeachFind"}, [](Robot& robot) {
  const Handle<PanelFinderController> finder = World::Find<PanelFinderController>();
  if (!finder->IsSearching()) return;
  for (const FindItemObject& kind : finder->ObjectsToFind()) {
    if (kind.IsWanted() && robot.Tap(Sight::FirstTouchable(Sight::Named(kind.itemTypeName)))) return;
  }
});

}  // namespace
