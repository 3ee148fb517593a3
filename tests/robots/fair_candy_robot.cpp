#include "engine/scene/world.h"
#include "game/core/progress/age_controller.h"
#include "game/fair/candy/fair_feeding_controller.h"
#include "game/fair/candy/fair_feeding_spawner.h"
#include "game/fair/candy/sweet_button.h"
#include "game/fair/candy/sweet_row.h"
#include "tests/robots/robot.h"
#include "tools/headless/screen.h"

namespace {

constexpr Vec2 kToFace{0, 2.3f};

bool TapSweet(Robot& robot, std::string_view row, const std::string& word) {
  Object& button = World::Get(row).Get<SweetRow>().ButtonFor(word);
  return Sight::IsTouchable(button) && robot.Tap(button);
}

const RobotFor kCandyStand({"FairFeeding"}, [](Robot& robot) {
  const FairFeedingState state = World::Find<FairFeedingController>()->State();
  if (state == FairFeedingState::NONE) return;
  const FairFeedingClient& client = World::Find<FairFeedingSpawner>()->ActiveClient();
  if (state == FairFeedingState::STATE_CHOISE_ORDER) {
    if (!TapSweet(robot, "candy_container", EnumWord(client.Wish().candies))) {
      TapSweet(robot, "lollipops_container", EnumWord(client.Wish().lollipop));
    }
  } else if (AgeController::IsAge(Age::AGE_FIVE_PLUS)) {
    robot.Drag(World::Find("tray_prefab"), Screen::Of(client.Self().Position() + kToFace));
  } else {
    robot.Tap(World::Find("tray_prefab"));
  }
});

}  // namespace
