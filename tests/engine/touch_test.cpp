/*
 * Sets up colliders from small YAML scenes and checks which of them answers a query and which
 * callbacks reach it. Point and radius queries are asked directly and see changes without a step,
 * whereas touches and overlaps take effect as frames run and are read from the list a Feeler
 * keeps. Touches are fed in screen coordinates, so world positions go through the camera first.
 */
#include "tests/support/engine_test.h"

using testing::ElementsAre;

namespace {

class Feeler : public Component {
 public:
  void OnPress() override { felt.emplace_back("press"); }
  void OnDrag() override { felt.emplace_back("drag"); }
  void OnRelease() override { felt.emplace_back("release"); }
  // Notes the other object's name, so a test can tell which collider was met and not just that one
  // was.
  void OnOverlap(Collider& other) override { felt.push_back(other.Self().Name()); }

  std::vector<std::string> felt;
};

class TouchTest : public EngineTest {
 protected:
  TouchTest() { options.components.Add<Feeler>(); }

  static std::string NameAt(Vec2 point) {
    const Handle<Collider> collider = Collider::At(point);
    return collider ? collider->Self().Name() : "";
  }
};

}  // namespace

TEST_F(TouchTest, ThePointQueryHasOneWinnerAndSeesSwitchesAtOnce) {
  LoadScene(R"(
    - {name: later layer, BoxCollider: {size: 2}, Sprite: {layer: Foreground, order: -9}}
    - {name: coin, depth: 5, CircleCollider: {radius: 1, priority: 1}}
    - {name: higher order, BoxCollider: {size: 2}, Sprite: {order: 3}}
    - {name: nearer, depth: -1, BoxCollider: {size: 2}}
    - {name: earlier, BoxCollider: {size: 2}, Sprite: {}}
    - {name: later, BoxCollider: {size: 2}, Sprite: {}})");
  // Each winner is switched off to reveal the next, which gives the order of the rules: priority,
  // depth, layer, order within the layer, and last the later place in the scene.
  for (const char* name : {"coin", "nearer", "later layer", "higher order", "later"}) {
    EXPECT_EQ(NameAt({}), name);
    World::Get(name).SetOn(false);
  }
  World::Get("earlier").Get<Collider>().SetEnabled(false);
  EXPECT_EQ(NameAt({}), "");
}

TEST_F(TouchTest, ShapesFollowTheirObjectsPose) {
  LoadScene(R"(
    - {name: box, at: [10, 0], turn: 90, BoxCollider: {size: [4, 1]}}
    - {name: circle, at: [20, 0], scale: [-2, 2], CircleCollider: {radius: 0.5, offset: [1, 0]}}
    - {name: notch, PolygonCollider: {points: [[0, 0], [4, 0], [4, 4], [2, 1], [0, 4]]}})");
  // The turned box reaches 2 up but 0.5 sideways. The mirrored circle's offset of 1 becomes -2, so
  // it is centred on 18 with radius 1, and 22 is where it would be unmirrored. The point (2, 3)
  // lies in the notch, above its dent at (2, 1).
  const std::pair<Vec2, const char*> cases[] = {{{10, 1.9f}, "box"}, {{11.9f, 0}, ""},     {{17.1f, 0}, "circle"},
                                                {{22, 0}, ""},       {{3.5f, 2}, "notch"}, {{2, 3}, ""}};
  for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name) << point.x << ", " << point.y;
  // From (7, 0) the box's edge at 9.5 is 2.5 away and the notch's edge at 4 is 3 away, so 2.4
  // finds neither and 3.1 finds both.
  EXPECT_EQ(Collider::Within({7, 0}, 2.4f).size(), 0u);
  EXPECT_EQ(Collider::Within({7, 0}, 3.1f).size(), 2u);
}

// The reach is a finger's width in the world, so a thing drawn small is widened by as much as a large one.
TEST_F(TouchTest, AReachWidensTheShapeByAWorldDistanceRoundItsCorners) {
  LoadScene(R"(
    - {name: berry, scale: 0.1, BoxCollider: {size: 20, reach: 0.5}}
    - {name: plum, at: [10, 0], scale: 4, CircleCollider: {radius: 0.25, reach: 0.5}})");
  // Both shapes measure 1 from centre to edge in the world, and the reach adds 0.5 whatever the
  // scale. (1.4, 1.4) is about 0.57 from the berry's corner at (1, 1), so it misses: the widened
  // outline is round there.
  const std::pair<Vec2, const char*> cases[] = {{{1.4f, 0}, "berry"}, {{0, -1.4f}, "berry"}, {{1.6f, 0}, ""},
                                                {{1.4f, 1.4f}, ""},   {{11.4f, 0}, "plum"},  {{11.6f, 0}, ""}};
  for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name) << point.x << ", " << point.y;
  EXPECT_EQ(Collider::Within({3, 0}, 1.6f).size(), 1u);
  // The width of 2 gains the reach of 0.5 on both sides.
  EXPECT_FLOAT_EQ(World::Get("berry").Get<Collider>().Bounds().Size().x, 3);
}

// Two areas meet where their shapes do, not where the rectangles round them do.
TEST_F(TouchTest, ATurnedStickAndACircleBesideItMeetOnlyOnceTheReachBridgesTheGap) {
  LoadScene(R"(
    - {name: stick, turn: 45, BoxCollider: {size: [4, 0.5]}}
    - {name: plum, at: [1.2, -1.2], CircleCollider: {radius: 0.5}})");
  const Collider& stick = World::Get("stick").Get<Collider>();
  Collider& plum = World::Get("plum").Get<Collider>();
  // The rectangles must overlap, or the expectations below would hold for a plain comparison of
  // bounds too.
  ASSERT_TRUE(stick.Bounds().Overlaps(plum.Bounds()));
  EXPECT_FALSE(stick.Overlaps(plum));
  EXPECT_FALSE(plum.Overlaps(stick));
  // The plum's centre is about 1.7 from the stick's axis. Less 0.25 for half the stick and 0.5 for
  // the radius, the gap is about 0.95, which a reach of 1 closes.
  plum.SetReach(1);
  EXPECT_TRUE(stick.Overlaps(plum));
  EXPECT_TRUE(plum.Overlaps(stick));
}

TEST_F(TouchTest, OnlyTheFirstFingerCountsAndAPressNeverSharesItsFrameWithTheRelease) {
  // The whole gesture is fed before a single frame runs, so the press and the release have to be
  // spread over two frames. Finger 5 goes down second and must not steer the pointer, not even
  // after finger 4 has lifted.
  InputFeed::TouchDown(4, {10, 10});
  InputFeed::TouchDown(5, {99, 99});
  InputFeed::TouchUp(5);
  InputFeed::TouchMove(4, {20, 20});
  InputFeed::TouchUp(4);
  InputFeed::TouchMove(5, {77, 77});
  Step();
  EXPECT_TRUE(Pointer::Pressed() && Pointer::IsDown() && !Pointer::Released());
  // The first frame still shows where the press happened; the later move must not overwrite it.
  EXPECT_EQ(Pointer::Position(), Vec2(10, 10));
  Step();
  EXPECT_TRUE(!Pointer::Pressed() && !Pointer::IsDown() && Pointer::Released());
  Step();
  EXPECT_FALSE(Pointer::Released());
  EXPECT_EQ(Pointer::Position(), Vec2(20, 20));
}

TEST_F(TouchTest, APressedObjectHearsTheDragAnywhereAndALossOfFocusAsTheRelease) {
  LoadScene("[{name: camera, Camera: {}}, {name: cake, at: [2, 2], BoxCollider: {size: 1}, Feeler: {}}]");
  InputFeed::TouchDown(0, Camera::Main().ToScreen({2, 2}));
  Step();
  InputFeed::TouchMove(0, {});
  Step();
  // No TouchUp is fed, so the release can come from the loss of focus alone.
  Runtime::Current().SetFocused(false);
  Wait(0.1f);
  EXPECT_THAT(World::Get("cake").Get<Feeler>().felt, ElementsAre("press", "drag", "release"));
}

TEST_F(TouchTest, EnteringATriggerIsToldOnceEachTime) {
  LoadScene(R"(
    - {name: ground, BoxCollider: {size: [9, 1], trigger: true}}
    - {name: stone, at: [0, 5], CircleCollider: {radius: 1}}
    - {name: berry, CircleCollider: {radius: 0.2}, Feeler: {}})");
  // At 5 the berry touches the stone, which is no trigger and goes unrecorded. At 0.6 its lower
  // edge, 0.4, dips below the ground's top at 0.5 and enters; at 0 it is still inside. Leaving to
  // 5 and coming back makes the second entry.
  for (const float y : {5.f, 0.6f, 0.f, 5.f, 0.f}) {
    World::Get("berry").SetY(y);
    Step();
  }
  EXPECT_THAT(World::Get("berry").Get<Feeler>().felt, ElementsAre("ground", "ground"));
}

TEST_F(TouchTest, APressInTheFrameThatBringsASceneBelongsToTheOldOne) {
  // The code that asked for the scene must see it arrive before the scene sees a touch.
  const char* cake = "[{name: camera, Camera: {}}, {name: cake, BoxCollider: {size: 1}, Feeler: {}}]";
  WriteContent("Next.scene.yaml", cake);
  LoadScene(cake);
  const auto load = World::Load("next");
  load->mayActivate = false;
  Step();
  // Both scenes hold the same camera and cake, so a point taken in the old scene also hits the
  // cake in the new one.
  const Vec2 onTheCake = Camera::Main().ToScreen({0, 0});
  load->mayActivate = true;
  InputFeed::TouchDown(0, onTheCake);
  Step();
  ASSERT_TRUE(load->done);
  // The name now finds the new scene's cake, which must not have felt the touch.
  EXPECT_THAT(World::Get("cake").Get<Feeler>().felt, testing::IsEmpty());

  // The finger has to lift first, since the touch that is still down belongs to the old scene.
  InputFeed::TouchUp(0);
  Step();
  InputFeed::TouchDown(0, onTheCake);
  Step();
  EXPECT_THAT(World::Get("cake").Get<Feeler>().felt, ElementsAre("press"));
}
