/*
 * Covers two earlier forest search games, each opened as its own scene, and the editing tools for
 * their layout. The older game is played by the robot to check stars, coins and the dressing of a
 * stretch, while the prototype is mostly watched to time its hints. The tools are tried on a small
 * scene written out in the test.
 */
#include "engine/ui/label.h"
#include "game/core/progress/coins_controller.h"
#include "game/forest/finder/forest_layout_tools.h"
#include "game/forest/finder/forest_part.h"
#include "game/forest/finder/main_forest_finder.h"
#include "tests/robots/robot.h"
#include "tests/support/mini_game_test.h"

namespace {

class OlderForestFinders : public MiniGameTest {
 protected:
  static int Taken() {
    const FindItems& wanted = World::Find<MainForestFinder>()->GetListFoodToFind();
    // Counts the kinds no longer wanted, which is how this game tells that they have been taken.
    return static_cast<int>(std::ranges::count_if(wanted, [](const auto& type) { return !type.IsWanted(); }));
  }
  static std::vector<Handle<Object>> Placed(std::string_view pool) {
    std::vector<Handle<Object>> things = World::Get(pool).Children();
    std::erase_if(things, [](const Handle<Object>& each) { return !each->IsOn(); });
    return things;
  }
};

TEST_F(OlderForestFinders, TheOlderGameHasItsOwnStarRule) {
  // Pairs of things found and stars earned, with values on both sides of each step: 2 gives one
  // star and 3 gives two, 6 still gives two and only 7 gives three.
  for (const auto& [found, stars] : {std::pair(0, 0), {2, 1}, {3, 2}, {6, 2}, {7, 3}}) {
    Open("ForestFindOlder");
    const int coins = CoinsController::GetCoins();
    if (found > 0) Robot(*this).PlayUntil([&] { return Taken() == found; }, 60);
    ASSERT_TRUE(ReachesTheMap(90));
    EXPECT_EQ(GameProbe::Stars(), stars);
    EXPECT_EQ(CoinsController::GetCoins() - coins, found);
  }
  EXPECT_THAT(Sounds(), testing::Not(testing::Contains(testing::AnyOf("galochka", "barry_tap", "datel"))));
}

TEST_F(OlderForestFinders, AnOlderStretchShowsTwoOfAPoolWhereThereIsRoomAndBringsFoundThingsBack) {
  Open("ForestFindOlder");
  // Five things are taken first, so the dressings below have to bring back what was found.
  ASSERT_TRUE(Robot(*this).PlayUntil([] { return Taken() == 5; }, 60));
  Wait(4);
  auto& part = World::Get("first").Get<ForestPart>();
  // Repeated twenty times, because a single dressing could meet the distance and the count by
  // luck.
  for (int dressing = 0; dressing < 20; ++dressing) {
    part.ClearPart();
    EXPECT_TRUE(
        std::ranges::none_of(part.Self().AllInTree<Collider>(), [](const auto& each) { return each->IsRunning(); }));
    part.ActivateObjects();
    const auto boletuses = Placed("first/boletus");
    ASSERT_EQ(boletuses.size(), 2);
    EXPECT_GT(glm::distance(boletuses[0]->Position(), boletuses[1]->Position()), 1);
    EXPECT_EQ(
        std::ranges::count_if(part.Self().AllInTree<Collider>(), [](const auto& each) { return each->IsRunning(); }),
        19);
  }
}

TEST_F(OlderForestFinders, ThePrototypeHintsEveryEightSecondsAndATapOnlyPutsThatOff) {
  Open("ForestFindPrototype");
  for (const std::string type : {"boletus", "dubovik", "chanterelle"}) {
    // At least as many of a kind must be on show as its label asks for, or the game could not be
    // won.
    EXPECT_GE(Placed(type).size(), std::stoi(World::Get("forest_" + type + "logo/count").Get<Label>().Text()));
  }
  const auto hintShows = [] {
    return std::ranges::any_of(Placed("chanterelle"),
                               [](const Handle<Object>& each) { return each->Get<Sprite>().Order() == 200; });
  };
  const auto secondsToNextHint = [&] {
    const float start = Time();
    // A hint already showing has to end first, so that the same one is not taken for the next. The
    // time still runs from the call, which makes it the distance between the starts of two hints.
    WaitUntil([&] { return !hintShows(); });
    WaitUntil(hintShows);
    return Time() - start;
  };
  EXPECT_NEAR(secondsToNextHint(), 1 + 4 + 2 + 8, 0.3f);
  EXPECT_NEAR(World::Get("panel").Position().y, 4.1f, 0.001f);
  EXPECT_NEAR(secondsToNextHint(), 8, 0.1f);

  Wait(5);
  const Handle<Object> mushroom = Placed("boletus").at(0);
  Tap(*mushroom);
  // Five seconds have passed since the last hint, so without the tap the next would come after 3.
  // A full 8 shows that the tap starts the wait again.
  EXPECT_NEAR(secondsToNextHint(), 8, 0.1f);
  EXPECT_TRUE(Sight::IsTouchable(mushroom));
}

TEST_F(OlderForestFinders, TheLayoutToolsCopyAModelsPlaceAndRefuseListsOfDifferentLengths) {
  OpenScene(R"(
- {name: model, at: [2, 3], turn: 20, scale: [-3, 3], Sprite: {order: 7}}
- {name: copy, scale: 2, Sprite: {}}
- {name: tools, ForestLayoutTools: {exempleList: [model], renameList: [copy], mushroomName: edulis}}
- {name: uneven, ForestLayoutTools: {exempleList: [model, model], renameList: [copy]}}
)");
  // Kept by reference, since one of the tools changes the name it was found by.
  const Object& copy = World::Get("copy");
  World::Get("uneven").Get<ForestLayoutTools>().Command("TransformMushrooms")();
  // Two models stand against one copy here, so nothing may be moved, not even the pair that would
  // match.
  EXPECT_EQ(copy.Position(), Vec2(0));

  for (const char* tool : {"TransformMushrooms", "RaiseOrder", "RenameMush"}) {
    World::Get("tools").Get<ForestLayoutTools>().Command(tool)();
  }
  EXPECT_EQ(copy.Position(), Vec2(2, 3));
  // The copy keeps its own size of 2 and takes only the mirroring from the model's -3.
  EXPECT_EQ(copy.Scale(), Vec2(-2, 2));
  EXPECT_EQ(copy.Get<Sprite>().Order(), 32);
  EXPECT_EQ(copy.Name(), "forest_edulis (0)");
  EXPECT_FALSE(copy.IsOn());
}

}  // namespace
