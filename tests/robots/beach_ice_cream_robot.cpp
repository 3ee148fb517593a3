#include "engine/engine.h"
#include "game/beach/ice_cream/beach_sorter_controller.h"
#include "tests/robots/robot.h"

namespace {

// Empty while there is nothing to choose.
std::string_view KindAskedFor() {
  using enum BeachSorterBarState;
  switch (World::Find<BeachSorterController>()->BarState()) {
    case STATE_CHOICE_WAFER:
      return "wafer_";
    case STATE_CHOICE_ICE_CREAM:
      return "ball_";
    case STATE_CHOISE_JAM:
      return "jam_";
    case STATE_CHOICE_DECOR:
      return "decor_";
    default:
      return {};
  }
}

// What to choose is read from the cloud, as a child would.
const RobotFor kIceCreamBar({"BeachSorter"}, [](Robot& robot) {
  const std::string_view kind = KindAskedFor();
  if (kind.empty()) return;
  const Handle<Object> wish = Sight::FirstShown([&](const Object& object) {
    return object.Name().starts_with(kind) && Text::Contains(object.Path(), "/Orders/");
  });
  if (wish) robot.Tap(Sight::FirstTouchable(Sight::Named(wish->Name())));
});

}  // namespace
