/*
 * Tests the shared rules of the finding games on a small yard: placing objects, counting finds,
 * hints, stars and the narrow view. OpenYard writes the scene from a template with optional
 * changes and loads it, after which the helpers read the first kind of item. A find counts in two
 * stages, at the tap and at the arrival, and several tests depend on the time between them.
 */
#include "engine/ui/label.h"
#include "tests/fixtures/yard_finder.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;

namespace {

class FinderTest : public GameTest {
 protected:
  void OpenYard(std::string_view changes = "") {
    WriteContent("CircusYard.scene.yaml", fmt::format("- {{template: finding/yard, {}}}", changes));
    // The restart follows the writing so that the new content is there when the scene is opened.
    Restart();
    Open("CircusYard");
    Wait(1);
  }
  static YardFinder& Finder() { return *World::Find<YardFinder>(); }
  static FindItemObject& Packages() { return Finder().items.at(0); }
  static std::set<std::string> Placed() {
    std::set<std::string> names;
    for (const Handle<Object>& each : Packages().ItemObjectsOnSceene) names.insert(each->Name());
    return names;
  }
  long Ticks() const { return std::ranges::count(Sounds(), "galochka"); }
};

TEST_F(FinderTest, PlacingKeepsClearOfCollidersAndLowersATargetThatCannotBeMet) {
  // Announced before the scene opens, because placing happens while it starts.
  ExpectError("room for only 3 of 5 CIRCUS_PACKAGE");
  OpenYard("YardFinder: {target: 5}");

  // The set sorts by character code, so the capital C comes first. Packages 1 and 2 exclude each
  // other, which leaves room for three, and the target falls from 5 to 3.
  EXPECT_THAT(Placed(), ElementsAre("Circus_Package_3", testing::AnyOf("circus_package_1", "circus_package_2"),
                                    "circus_package_4"));
  EXPECT_EQ(Packages().TextCount->Text(), "3");
}

TEST_F(FinderTest, ASpreadPlacesFromTheTargetUpToFourAndBushesStandForTheirBerries) {
  OpenYard();
  std::set<std::size_t> berryCounts;
  for (int round = 0; round < 40; ++round) {
    Object& pool = World::Create("pool");
    for (const char* name : {"stump", "bush", "bush", "bush", "bush", "bush"}) {
      Object& candidate = World::Create(name, pool);
      candidate.SetPosition({0, 20});
      candidate.SetOn(false);
      // Berries start switched off like their bushes, so placing has to switch on both for them to
      // be active.
      for (int berry = 0; berry < 2; ++berry) World::Create("berry", candidate).SetOn(false);
    }
    FindItems items;
    const auto& berries = YardFinder::InitFindItemType(items, pool, 2, 0, ItemsToFind::FOREST_BLUEBERRIES, pool);
    YardFinder::InitFindTypeObjects(items, 0.5f);

    berryCounts.insert(berries.ItemObjectsOnSceene.size());
    EXPECT_TRUE(std::ranges::all_of(berries.ItemObjectsOnSceene, &Object::IsActive));
    EXPECT_FALSE(pool.Child("stump").IsOn());
  }
  // Two to four bushes with two berries each give 4, 6 or 8. Forty rounds are played so that each
  // of these turns up.
  EXPECT_THAT(berryCounts, ElementsAre(4, 6, 8));
}

TEST_F(FinderTest, NoMoreFlyThanAreWantedAndOnlyTheLastArrivalCompletesTheKind) {
  OpenYard();
  Packages().targetFindingCount = 2;
  Tap("rock");
  for (const Handle<Object>& package : Packages().ItemObjectsOnSceene) {
    Tap(*package);
    // The second tap hits a package already on its way and must not count again.
    Tap(*package);
  }
  // Taps raise currentFindingCount at once, while targetFindingCount falls only when a package
  // arrives: 2 taken, then 1 left to come. The tick sound waits for the last arrival.
  EXPECT_EQ(Packages().currentFindingCount, 2);

  ASSERT_TRUE(WaitUntil([] { return Packages().targetFindingCount == 1; }));
  EXPECT_EQ(Packages().TextCount->Text(), "1");
  EXPECT_EQ(Ticks(), 0);
  ASSERT_TRUE(WaitUntil([] { return Packages().ItemIsFound; }));
  Wait(1);
  EXPECT_EQ(Ticks(), 1);
  EXPECT_EQ(World::Get("yard/logo").LocalPosition().y, 183);
  EXPECT_TRUE(Packages().ItemObjectsOnSceene.back()->IsOn());
}

TEST_F(FinderTest, TheLastFindWinsEvenIfGameTimeStoodStillDuringItsFlight) {
  OpenYard("YardFinder: {target: 1}");
  Tap(*Packages().ItemObjectsOnSceene.front());
  // With game time standing still the package cannot arrive, so no popup may come until the scale
  // is back to 1.
  Frame::SetTimeScale(0);
  Wait(5);
  EXPECT_FALSE(GameProbe::IsPopupShowing());

  Frame::SetTimeScale(1);
  EXPECT_TRUE(WaitUntil(GameProbe::IsPopupShowing, 3));
}

TEST_F(FinderTest, AHintComesAfterEightIdleSecondsAndLeavesItsObjectAsItWas) {
  OpenYard();
  const Object& hinted = *Packages().ItemObjectsOnSceene.front();
  Tap("rock");
  // Counted from the tap on the rock: nothing at 7.9 seconds, raised and enlarged at 8.5, and both
  // restored at 11.2.
  Wait(7.9f);
  EXPECT_EQ(hinted.Get<Sprite>().Order(), 0);
  Wait(0.6f);
  EXPECT_EQ(hinted.Get<Sprite>().Order(), 200);
  EXPECT_GT(hinted.Scale().x, 1.5f);
  Wait(2.7f);
  EXPECT_EQ(hinted.Get<Sprite>().Order(), 0);
  EXPECT_EQ(hinted.Scale(), Vec2(1));
}

TEST(FinderRulesTest, StarsAndTheNarrowView) {
  std::vector<int> stars;
  for (int found = 0; found <= 7; ++found) stars.push_back(FinderRules::StarsFor(found, 7));
  // Out of 7, up to 3 finds give one star, 4 and 5 give two, and 6 already give three. Here even
  // no find earns a star.
  EXPECT_THAT(stars, ElementsAre(1, 1, 1, 1, 2, 2, 3, 3));
  EXPECT_TRUE(FinderRules::IsNarrow(1.25f));
  EXPECT_FALSE(FinderRules::IsNarrow(4.f / 3));
}

}  // namespace
