/*
 * Runs coroutines on an Owner or a Component and checks in which frame a wait resumes, how a
 * nested routine hands control and exceptions back to its awaiter, and what ends a routine early.
 * The helper coroutines report through raw pointers to frame lists or counters, which must outlive
 * the run. The expected numbers rest on 60 frames to a second.
 */
#include "tests/support/engine_test.h"

using testing::ElementsAre;

namespace {

using Frames = std::vector<std::int64_t>;

// The first number is taken before the routine can suspend, the second on resumption, so a wait
// that never ends leaves a single entry.
Routine NoteAround(Wait wait, Frames* frames) {
  frames->push_back(Frame::Number());
  co_await wait;
  frames->push_back(Frame::Number());
}

Routine CountFrames(int* count) {
  // The count rises after the wait returns, so it tells resumptions: 0 after the start, 1 after
  // one frame.
  for (;; ++*count) co_await Wait::NextFrame();
}

Routine FailLater() {
  co_await Wait::NextFrame();
  throw std::runtime_error("burnt");
}

Routine Twice(Frames* frames) {
  for (int round = 0; round < 2; ++round) {
    Routine inner = NoteAround(Wait::Seconds(0.5f, Clock::Game), frames);
    co_await inner;
  }
  Routine failing = FailLater();
  co_await failing;
  ADD_FAILURE() << "went on after a nested routine had thrown";
}

using RoutineTest = EngineTest;

}  // namespace

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndWaitsFollowTheirClock) {
  const struct {
    ::Wait wait;
    float timeScale;
    // A lone 0 means the wait never resumed: with time scale 0 even zero game seconds do not pass.
    Frames frames;
  } cases[] = {
      {::Wait::NextFrame(), 0, {0, 1}},
      {::Wait::EndOfFrame(), 0, {0, 1}},
      {::Wait::Seconds(1, Clock::Game), 1, {0, 60}},
      {::Wait::Seconds(1, Clock::Game), 2, {0, 30}},
      {::Wait::Seconds(0, Clock::Game), 0, {0}},
      {::Wait::Seconds(1, Clock::Real), 0, {0, 60}},
      {::Wait::Seconds(NAN, Clock::Real), 1, {0, 1}},
      {::Wait::FixedStep(), 1, {0, 2}},
      {::Wait::FixedStep(), 0, {0}},
  };
  for (const auto& each : cases) {
    Restart();
    Frame::SetTimeScale(each.timeScale);
    Owner owner;
    Frames frames;
    owner.Run(NoteAround(each.wait, &frames));
    Wait(2);
    // `each` has to stay a reference, because the pointer difference is what yields the index of
    // the case.
    EXPECT_EQ(frames, each.frames) << "case " << &each - cases;
  }
}

TEST_F(RoutineTest, NestedRoutinesLoseNoFrameAndPassOnTheirException) {
  Owner owner;
  Frames frames;
  const RoutineHandle routine = owner.Run(Twice(&frames));
  ExpectError("burnt");
  Wait(2);
  // Half a second is 30 frames. The second round notes 30 again because it starts in the very
  // frame in which the first one ended.
  EXPECT_THAT(frames, ElementsAre(0, 30, 30, 60));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, ItEndsWhenStoppedSwitchedOffOrDestroyed) {
  // The endings act on the parent while the routine belongs to the child's component, so switching
  // and destroying must reach down the tree.
  const std::function<void(Object&, RoutineHandle)> endings[] = {
      [](Object&, RoutineHandle routine) { routine.Stop(); },
      [](Object& parent, RoutineHandle) {
        parent.SetOn(false);
        parent.SetOn(true);
      },
      [](Object& parent, RoutineHandle) {
        parent.Destroy();
        World::Flush();
      },
  };
  for (const auto& end : endings) {
    Object& parent = World::Create("parent");
    int count = 0;
    const RoutineHandle routine = World::Create("child", parent).Add<Component>().Run(CountFrames(&count));
    Step();
    end(parent, routine);
    Wait(0.1f);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Routines::Count(), 0);
  }
}
