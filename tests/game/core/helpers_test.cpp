/*
 * Exercises the shared helpers for number and colour parsing, random lists, name search, fades,
 * throws, sprite orders, pooling and touch events. Tests that need a scene go through Load, which
 * writes a camera plus one YAML object, starts the game and hands back the object named "it".
 * Tests then change that object directly and read results from the world, letting game time pass
 * with Wait where a helper works over several frames.
 */
#include <cmath>

#include "game/core/helpers/extensions.h"
#include "game/core/helpers/random_list.h"
#include "game/core/helpers/sprite_order_and_layer_controller.h"
#include "game/core/helpers/transform_pool.h"
#include "tests/support/game_test.h"

namespace {

using namespace Extensions;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class HelpersTest : public GameTest {
 protected:
  // The YAML has to contain an object named "it", at whatever depth: the pool test nests it inside
  // a shelf.
  Object& Load(const std::string& yaml) {
    firstScene = "Test";
    WriteContent("Test.scene.yaml", "- {name: camera, Camera: {}}\n- " + yaml);
    Start();
    return World::Get("it");
  }

  static Sprite& SpriteOf(std::string_view path) { return World::Get(path).Get<Sprite>(); }

  Owner owner;
};

TEST_F(HelpersTest, NumbersAndColours) {
  const std::vector<int> five = ToListOfIntegers(5);
  EXPECT_THAT(five, ElementsAre(4, 3, 2, 1, 0));
  // Indices wrap at both ends of the five items: 4 + 1 = 5 becomes 0, 0 - 1 becomes 4, and 2 - 7 =
  // -5 becomes 0 after a full turn.
  EXPECT_EQ(GetCyclicIndexByDelta(five, 4, 1), 0);
  EXPECT_EQ(GetCyclicIndexByDelta(five, 0, -1), 4);
  EXPECT_EQ(GetCyclicIndexByDelta(five, 2, -7), 0);
  EXPECT_EQ(HexToColor("0xff0080"), Color::FromBytes(255, 0, 128));
  EXPECT_EQ(HexToColor("#FF008040"), Color::FromBytes(255, 0, 128, 64));
  // NaN falls back to the lower bound. With the bounds the wrong way round the upper argument
  // wins: 0 is raised to 5, then cut to 3.
  EXPECT_EQ(MathExtensions::Normalize(NAN, 1.f, 3.f), 1);
  EXPECT_EQ(MathExtensions::Normalize(0, 5, 3), 3);
}

TEST_F(HelpersTest, RandomListsDealWholePassesWithoutARepeatAndNeverTheDefaultFirst) {
  Load("{name: it}");
  for (int trial = 0; trial < 50; ++trial) {
    RandomList<int> pair({0, 1});
    // The outcome is fixed despite the randomness. The first pass may not open with the default 0,
    // so it deals 1, 0, and the next may not repeat that 0, so it opens with 1. Braces guarantee
    // that the calls run from left to right.
    EXPECT_THAT((std::vector{pair.Get(), pair.Get(), pair.Get()}), ElementsAre(1, 0, 1));
    RangeI range(3, 6);
    // The upper bound is exclusive, so 3 to 6 deals 3, 4 and 5. Starting last at 3 lets one check
    // cover both rules: the first deal is not the default, and no later pass opens with the number
    // that closed the one before.
    for (int pass = 0, last = 3; pass < 5; ++pass) {
      const std::vector dealt{range.GetRandom(), range.GetRandom(), range.GetRandom()};
      ASSERT_THAT(dealt, UnorderedElementsAre(3, 4, 5));
      ASSERT_NE(dealt.front(), std::exchange(last, dealt.back()));
    }
  }
  CyclicList<int> cycle({1, 2, 3});
  EXPECT_THAT((std::vector{cycle.Get(), cycle.Get(), cycle.Get(), cycle.Get()}), ElementsAre(3, 2, 1, 3));
  // One number is enough for a range, but an empty range or a list of one item is refused by an
  // exception.
  EXPECT_EQ(RangeI(2, 3).GetRandom(), 2);
  EXPECT_THROW(RangeI(2, 2), std::invalid_argument);
  EXPECT_THROW(RandomList<int>(std::vector{1}), std::invalid_argument);
}

TEST_F(HelpersTest, ANamePartIsSoughtAmongChildrenFirstThenFromTheLastChildDown) {
  const Object& root = Load(R"({name: it, children: [{name: a, children: [{name: Cup_1}, {name: b_deep}]},
                                                     {name: b, children: [{name: Cup_2}]}]})");
  // The direct child b wins although b_deep sits under the earlier child a.
  EXPECT_EQ(FindByNamePartInChildren(root, "b")->Name(), "b");
  EXPECT_FALSE(FindByNamePartInChildren(root, "cup"));
  // No direct child matches, so the search goes deeper starting from the last child, and b's Cup_2
  // is met before a's Cup_1.
  EXPECT_EQ(FindByNamePartToLowerInChildren(root, "cup")->Name(), "Cup_2");
}

TEST_F(HelpersTest, ATreeThatHasFadedOutIsWholeAgainWhenSwitchedOn) {
  Object& tray = Load("{name: it, Sprite: {}, children: [{name: cup, Sprite: {alpha: 0.5}}]}");
  FadeToActiveRecursively(owner, tray, 0, 0.5f, false);
  Wait(0.4f);
  EXPECT_LT(SpriteOf("cup").Alpha(), 0.1f);
  Wait(0.2f);
  EXPECT_FALSE(tray.IsOn());
  // Only the root is switched off. The cup keeps its own switch and gets back its 0.5, so
  // switching the tray on would show it as before.
  EXPECT_TRUE(tray.Child("cup").IsOn());
  EXPECT_EQ(SpriteOf("cup").Alpha(), 0.5f);

  // Starting from 0, this can only read 1 if the callback ran and the cup had reached full alpha
  // by then.
  float alphaAtTheEnd = 0;
  FadeRecursively(owner, tray, 1, 0.5f, 0).OnComplete([&] { alphaAtTheEnd = SpriteOf("cup").Alpha(); });
  EXPECT_EQ(SpriteOf("it").Alpha(), 0);
  Wait(0.6f);
  EXPECT_EQ(alphaAtTheEnd, 1);
}

TEST_F(HelpersTest, AThrowArcsAndOneWithoutAnArcEndsAtItsTarget) {
  Object& cake = Load("{name: it}");
  int landings = 0;
  const RoutineHandle flight = ProjectileMotion(owner, cake, {4, 2}, {}, false, [&] { ++landings; });
  Wait(0.3f);
  EXPECT_GT(cake.Position().y, 0.9f);
  ASSERT_TRUE(WaitUntil([&] { return !flight.IsRunning(); }, 2));
  // The tolerance allows for a flight that stops close to its target; the throws below have to
  // match exactly.
  EXPECT_NEAR(cake.Position().x, 4, 0.15f);
  EXPECT_EQ(landings, 1);

  // Below, straight above, level and on the spot: for these the landing has to happen inside the
  // call, as nothing waits before the checks.
  for (const Vec2 target : {Vec2(3, -2), Vec2(0, 2), Vec2(3, 0), Vec2(0, 0)}) {
    cake.SetPosition({});
    landings = 0;
    ProjectileMotion(owner, cake, target, {}, false, [&] { ++landings; });
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(cake.Position(), target);
  }
}

TEST_F(HelpersTest, ACharactersOrdersMoveAsOneBlockWithoutItsIgnoredParts) {
  auto& block = Load(R"({name: it, SpriteOrderAndLayerController: {ignoredParts: [cloud]}, children: [
                          {name: body, Sprite: {order: 10}, children: [{name: head, Sprite: {order: 14}}]},
                          {name: cloud, Sprite: {order: 50}, children: [{name: wish, Sprite: {order: 12}}]}]})")
                    .Get<SpriteOrderAndLayerController>();
  const auto orders = [] {
    return std::vector{SpriteOf("body").Order(), SpriteOf("head").Order(), SpriteOf("wish").Order()};
  };
  block.SetLayer(2);
  // Layer 2 adds 8 to both orders, 10 to 18 and 14 to 22, which keeps their distance of 4. The
  // wish stays at 12 because an ignored part shields its children too.
  EXPECT_THAT(orders(), ElementsAre(18, 22, 12));
  block.SetMinSpriteOrder(100);
  EXPECT_EQ(block.MaxSpriteOrder(), 104);
  block.SetLayer(0);
  // Returning to layer 0 takes the same 8 off the orders as they now stand, so 100 and 104 become
  // 92 and 96.
  EXPECT_THAT(orders(), ElementsAre(92, 96, 12));
  block.SetEditorLayer("Closest");
  // Unlike the orders, the editor layer does reach children of an ignored part; only the cloud
  // itself is passed over.
  EXPECT_EQ(SpriteOf("wish").Layer(), "Closest");
  EXPECT_EQ(SpriteOf("cloud").Layer(), "Default");
}

TEST_F(HelpersTest, APoolResetsWhatComesBackAndGrowsOnlyIfAllowed) {
  Object& example = Load("{name: shelf, at: [1, 0], children: [{name: it, at: [2, 0], Sprite: {order: 3}}]}");
  TransformPool pool(example, 2, false);
  const Handle<Object> first = pool.Get();
  EXPECT_FALSE(example.IsOn());
  EXPECT_TRUE(pool.Get()->IsActive());
  // Both objects are out and growth is off, so a third request yields an empty handle.
  EXPECT_FALSE(pool.Get());

  first->SetParent(nullptr);
  first->SetScale(5);
  ChangeOrder(*first, 10);
  pool.Return(*first);
  // Returning an object twice must not list it twice, or it could later be handed to two users.
  pool.Return(*first);
  EXPECT_EQ(pool.CountAll(), 2);
  EXPECT_EQ(pool.Get(), first);
  EXPECT_EQ(first->Parent(), example.Parent());
  EXPECT_EQ(first->Scale(), Vec2(1));
  EXPECT_EQ(first->Get<Sprite>().Order(), 3);

  // An empty pool that may grow creates its object on demand, at the example's world position: 1 +
  // 2 = 3.
  EXPECT_EQ(TransformPool(example, 0, true).Get()->Position(), Vec2(3, 0));
}

TEST_F(HelpersTest, TouchesRaiseTheEventsThatTheSceneWiresUp) {
  const Object& lamp = Load(R"({name: it, CircleCollider: {radius: 1}, children: [{name: light, active: false}],
      EffectHandler: {mousePress: {calls: [{on: light, do: SwitchOn}]}, mouseRelease: {calls: [{on: light, do: SwitchOff}]}}})");
  Down(Screen::Middle(lamp));
  EXPECT_TRUE(lamp.Child("light").IsOn());
  Up();
  EXPECT_FALSE(lamp.Child("light").IsOn());
}

}  // namespace
