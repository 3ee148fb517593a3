/*
 * Serves the candy stand: it picks the cup and the lollipop that the client's cloud shows, then
 * hands over the tray. The controller's state tells which of the two is due. Wished turns the
 * cloud's pictures into colour names, and these lead to the machine or button to tap.
 */
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "game/core/progress/age_controller.h"
#include "game/fair/candy/fair_feeding_controller.h"
#include "game/fair/candy/fair_feeding_spawner.h"
#include "tests/robots/robot.h"
#include "tools/headless/screen.h"

namespace {

constexpr Vec2 kToFace{0, 2.3f};

// What the client's cloud shows of that kind, such as "red" for "Image_cup_red".
std::string Wished(const Object& client, std::string_view kind) {
  for (const Handle<Object>& picture : client.Descendants()) {
    const std::string& name = picture->Name();
    // The last underscore counts: in "Image_cup_red" it is at index 9, so the name is cut from
    // index 10.
    if (name.starts_with(kind) && Sight::IsShown(picture)) return name.substr(name.rfind('_') + 1);
  }
  return {};
}

bool TapCup(Robot& robot, const std::string& colour) {
  return robot.Tap(Sight::FirstTouchable([&](const Object& object) {
    return object.Name() == "candies" && object.Parent()->Name() == colour + "_machine";
  }));
}

const RobotFor kCandyStand({"FairFeeding"}, [](Robot& robot) {
  const FairFeedingState state = World::Find<FairFeedingController>()->State();
  // This comes before the spawner is asked for its active client, which the later lines rely on.
  if (state == FairFeedingState::NONE) return;
  const Object& client = World::Find<FairFeedingSpawner>()->ActiveClient().Self();
  if (state == FairFeedingState::STATE_CHOISE_ORDER) {
    const std::string cup = Wished(client, "Image_cup_");
    const std::string lollipop = Wished(client, "Image_lollipop_");
    if (cup.empty() || lollipop.empty()) return;
    // The lollipop gets its turn only when no cup of the wished colour could be tapped.
    if (!TapCup(robot, cup)) robot.Tap(Sight::FirstTouchable(Sight::Named("Button_lollipop_" + lollipop)));
  } else if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    // The offset is added before Screen::Of converts the point, so it is in world units, not
    // pixels.
    robot.Drag(World::Find("tray_prefab"), Screen::Of(client.Position() + kToFace));
  } else {
    robot.Tap(World::Find("tray_prefab"));
  }
});

}  // namespace
