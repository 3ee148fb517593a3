/*
 * Checks the base classes for levels, scene controllers and object pools through small subclasses
 * that open up protected members and record what they are called with. OpenWith builds a scene
 * with a camera and a cup, lets it run for a second and only then adds the class under test, so
 * the recordings start with the test's own touches. The pool test builds its own holder and guests
 * instead.
 */
#include "game/core/level/a_base_level.h"
#include "game/core/level/a_base_pool.h"
#include "game/core/level/base_scene_controller.h"
#include "tests/support/game_test.h"

using namespace Fendrel::Common;
using testing::ElementsAre;

namespace {

struct OpenController : BaseSceneController {
  void SUpdate() override {
    // Taken during the controller's own step, in the frame of the release, since the touched
    // collider is gone once that frame is over.
    if (mouseUp) atRelease = {IsTouchingColliderWorld(World::Get("cup").Find<Collider>()), dragDeltaWorld};
  }
  using BaseSceneController::_fingerTutorial, BaseSceneController::TouchedColliderWorld;

  std::pair<bool, float> atRelease;
};

struct OpenLevel : ABaseLevel {
  void OnTouchDown() override {
    calls += "d";
    TakeObject([this] { SetOffset(); });
  }
  void OnTouch() override {
    calls += "h";
    DragItem();
  }
  void OnTouchUp() override {
    calls += "u";
    // The callback runs only if something was taken, and while it runs _takenObject is still set.
    ReleseObject([this] { calls += " " + _takenObject->Name() + " "; });
  }
  using ABaseLevel::_oldPos;

  std::string calls;
};

struct Guest : IPoolElement {};

struct OpenPool : ABasePool<Guest> {
  using ABasePool::_objectsActive, ABasePool::_objectsPool, ABasePool::BackObjectToPool, ABasePool::FindAndDeleteItem,
      ABasePool::GetObjectFromPool;
};

class LevelTest : public GameTest {
 protected:
  template <class T>
  T& OpenWith() {
    OpenScene(R"(
- {name: camera, depth: -10, Camera: }
- {name: cup, at: [2, 0], CircleCollider: {radius: 1}})");
    Wait(1);
    return World::Create("level").Add<T>();
  }
  static Vec2 At(float x, float y) { return Screen::Of(Vec2(x, y)); }
};

TEST_F(LevelTest, TheControllersStepStillSeesTheGestureInTheFrameOfTheRelease) {
  auto& controller = OpenWith<OpenController>();
  // The drag counts the path and not the distance from the start: 4 up, then 5 along the diagonal,
  // makes 9. The second gesture would read 18 if the sum were not cleared.
  for (int gesture = 0; gesture < 2; ++gesture) {
    Down(At(-1, 0));
    Move(At(-1, 4));
    Move(At(2, 0));
    Up();
    EXPECT_TRUE(controller.atRelease.first);
    EXPECT_NEAR(controller.atRelease.second, 9, 0.01);
    EXPECT_FALSE(controller.TouchedColliderWorld());
  }
}

TEST_F(LevelTest, AHintReplacesTheLastAndEndsWithItsController) {
  auto& controller = OpenWith<OpenController>();
  std::string shown;
  const auto show = [&](char name, std::optional<float> delay) {
    // The tween loops forever, so only the controller can end it, which gives the tween count at
    // the end its meaning.
    controller.ShowFingerTutorial(::Tap(Vec2(0)).SetLoops(kForever), [&shown, name] { shown += name; }, delay);
  };
  const int tweens = Tweens::Count();
  show('a', {});
  Wait(3);
  show('b', {});
  Wait(3.9f);
  // Without a delay of its own a hint waits about four seconds. Hint a would have been due one
  // second after b was asked for, so the empty string shows that b cancelled it.
  EXPECT_EQ(shown, "");
  Wait(0.2f);
  EXPECT_TRUE(controller._fingerTutorial.IsPlaying());

  show('c', 0);
  // A new hint stops the running one at once, even before its own animation begins.
  EXPECT_FALSE(controller._fingerTutorial.IsPlaying());
  Wait(1);
  EXPECT_EQ(shown, "bc");
  ASSERT_EQ(World::All<Mirel_Tutorials::Finger>().size(), 1u);

  controller.Destroy();
  Step(2);
  EXPECT_FALSE(World::Find<Mirel_Tutorials::Finger>()->Self().IsActive());
  EXPECT_EQ(Tweens::Count(), tweens);
}

TEST_F(LevelTest, TheCafeLevelTakesDragsAndReleasesWithOneCallAFrame) {
  auto& level = OpenWith<OpenLevel>();
  Tap(At(-3, 0));
  Step();
  Down(At(2.5f, 0));
  Move(At(0, 2));
  Up();
  Tap(At(-3, 0));

  // A tap on empty ground gives d and u with no name. The drag gives d, h, u and the cup's name,
  // and the frame of a press or release adds no h of its own.
  EXPECT_EQ(level.calls, "dudhu cup du");
  // The cup was gripped half a unit right of its centre and keeps that offset, so a finger at x =
  // 0 leaves it at -0.5.
  EXPECT_LT(glm::distance(World::Get("cup").Position(), Vec2(-0.5f, 2)), 0.01f);
  EXPECT_EQ(level._oldPos, Vec2(2, 0));
}

TEST_F(LevelTest, ThePoolSparesItsLastClientAndForgetsByName) {
  Start();
  Object& holder = World::Create("pool");
  std::vector<Handle<Guest>> guests;
  for (const char* name : {"cat", "dog", "bear", "dog"}) guests.emplace_back(World::Create(name, holder).Add<Guest>());
  // Added after the guests, so that they are already children of the holder when the pool starts.
  auto& pool = holder.Add<OpenPool>();

  pool.FindAndDeleteItem("dog");
  pool.FindAndDeleteItem("nobody");
  // The first dog and the bear remain; a name that nobody has changes nothing.
  ASSERT_THAT(pool._objectsPool, ElementsAre(guests[1], guests[2]));
  for (int turn = 0; turn < 10; ++turn) {
    const Handle<Guest> guest = pool.GetObjectFromPool();
    // A guest just given back is not the next one out, so dog and bear take turns: even turns give
    // guests[1], odd ones guests[2].
    EXPECT_EQ(guest, guests[1 + turn % 2]);
    pool.BackObjectToPool(guest);
  }
  pool.GetObjectFromPool();
  pool.GetObjectFromPool();
  // With both guests out, the pool returns an empty handle and does not create a third.
  EXPECT_FALSE(pool.GetObjectFromPool());
  EXPECT_THAT(pool._objectsActive, ElementsAre(guests[1], guests[2]));
}

}  // namespace
