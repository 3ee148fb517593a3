/*
 * Exercises the services that run between scenes: the next-frame queue, delayed calls, the
 * orientation monitor and the pause. Callbacks leave their mark in two places, letters added to
 * trace, which show order, and the calls of a Counter, which show number. Tests then move engine
 * time with Step and Wait and compare the marks. Callbacks are bound to an owner, so a test can
 * also end the owner's life and see its calls stop.
 */
#include <thread>

#include "engine/audio/sound_source.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/pause/tween_init.h"
#include "framework/core/services/delayed_call_handler.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/core/services/orientation_monitor.h"
#include "framework/outreach/ads_interop.h"
#include "tests/framework/core/core_test.h"

using namespace Mirel;

namespace {

class ServicesTest : public CoreTest {
 protected:
  struct Counter : Tracked {
    void Count() { ++calls; }
    int calls = 0;
  };

  // The callback keeps the pointer and not a copy of the text, so pass string literals or
  // something else that outlives the call.
  Callback<> Note(const char* letter) {
    return {owner, [this, letter] { trace += letter; }};
  }

  Counter counter;
  // Must stay below counter, since members are initialised in the order of declaration. Tests pass
  // this same callback to Contains and RemoveListener, which have to recognise it.
  const Callback<> count{counter, &Counter::Count};
};

TEST_F(ServicesTest, AnAgentExistsOnceAndComesBackWhenNeeded) {
  const Handle<NextFrameCall> first = NextFrameCall::CheckAgent();
  const Handle<NextFrameCall> second = ServiceContainer::AddComponent<NextFrameCall>();
  World::LoadNow("Yard");
  // A second agent is refused and leaves an empty handle, while the first outlives the change of
  // scene.
  EXPECT_FALSE(second);
  EXPECT_EQ(NextFrameCall::agent(), first);

  ExpectError("It is impossible to destroy a service container!");
  NextFrameCall::Destroy(ServiceContainer::gameObject());
  first->Destroy();
  Step();
  EXPECT_FALSE(NextFrameCall::CheckAgent("NoSuchTemplate"));
  // With the first agent destroyed and no template found for another, adding a call is enough to
  // bring an agent back.
  NextFrameCall::Add(count);
  Step();
  EXPECT_EQ(counter.calls, 1);
}

TEST_F(ServicesTest, TheQueueKeepsItsOrderThroughAFailure) {
  ExpectError("NextFramecall runtime_error - broken");
  ExpectError("NextFrameCall Add empty Action");
  NextFrameCall::Add({});
  // A call added while the queue runs waits for the next frame, hence "ab" after the first step
  // and "abc" after the second.
  NextFrameCall::Add({owner, [&] { NextFrameCall::Add(Note("c")); }});
  NextFrameCall::Add(Note("a"));
  NextFrameCall::Add({owner, [] { throw std::runtime_error("broken"); }});
  NextFrameCall::Add(Note("b"));
  NextFrameCall::AddOneTimeCall(count);
  NextFrameCall::AddOneTimeCall(count);
  Step();
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(counter.calls, 1);
  Step();
  EXPECT_EQ(trace, "abc");
}

TEST_F(ServicesTest, TheQueueLosesNothingFromOtherThreads) {
  // Added before the threads start, this is the odd one in the total: 1 + 4 x 500 = 2001.
  NextFrameCall::Add(count);
  std::vector<std::jthread> threads(4);
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (int n = 0; n < 500; ++n) NextFrameCall::Add(count);
    });
  }
  Step(20);
  // Destroying a jthread joins it, so all calls are in the queue before the last step. The 20
  // steps before it empty the queue while the threads still fill it.
  threads.clear();
  Step();
  EXPECT_EQ(counter.calls, 2001);
}

TEST_F(ServicesTest, DelayedCallsFollowTheirClockSceneAndOwner) {
  // The last argument decides whether a call outlives a change of scene: "bound" passes false and
  // is lost at the load below.
  DelayedCallHandler::Invoke(Note("bound"), 1, Clock::Real, false);
  DelayedCallHandler::Invoke(Note("r"), 1, Clock::Real, true);
  DelayedCallHandler::DelayedCallScaled(Note("g"), 0.5f, true);
  auto passing = std::make_unique<Counter>();
  const RoutineHandle repeating =
      DelayedCallHandler::InvokeRepeating({*passing, &Counter::Count}, 0.5f, Clock::Real, true);
  World::LoadNow("Yard");
  Frame::SetTimeScale(0);
  // On the real clock the repeating call comes at 0.5, 1.0 and 1.5 seconds, three times in 1.7.
  // The scaled "g" stands still at time scale 0.
  Wait(1.7f);
  EXPECT_EQ(trace, "r");
  EXPECT_EQ(passing->calls, 3);
  // The routine has to end with the counter it calls, or it would go on calling a destroyed
  // object.
  passing.reset();
  Frame::SetTimeScale(1);
  Wait(0.6f);
  EXPECT_EQ(trace, "rg");
  EXPECT_FALSE(repeating.IsRunning());

  // So short a delay starts no routine; the call goes into the next-frame queue instead.
  EXPECT_FALSE(DelayedCallHandler::Invoke(count, 0.001f, Clock::Game, false).IsRunning());
  EXPECT_TRUE(NextFrameCall::Contains(count));
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(count, 0, Clock::Game, false), std::invalid_argument);
}

TEST_F(ServicesTest, OrientationIsReportedOnlyIfTheScreenMayTurn) {
  OrientationMonitor::OnOrientationChanged(count);
  EXPECT_FALSE(OrientationMonitor::agent());

  ExpectError("Changed");
  MirelSettings::settings().free_rotation = true;
  OrientationMonitor::OnOrientationChanged(count);
  Display::Resize({720, 1280});
  Step(3);
  EXPECT_EQ(counter.calls, 1);
  OrientationMonitor::RemoveListener(count);
  EXPECT_FALSE(OrientationMonitor::agent()->IsEnabled());
}

TEST_F(ServicesTest, APauseHoldsTimeSoundAndTweens) {
  TweenInit::InitDefault();
  owner.After(0.5f, Clock::Real, [&] { trace += "tween"; });
  PauseManager::SetPause(true);
  // A scale set during a pause neither lifts the pause nor survives it: time stays at 0 and goes
  // on at 1, not 2.
  Frame::SetTimeScale(2);
  Wait(1);
  EXPECT_EQ(Frame::TimeScale(), 0);
  EXPECT_TRUE(SoundListener::IsPaused());
  EXPECT_EQ(trace, "");
  PauseManager::TogglePause();
  Wait(1);
  EXPECT_EQ(Frame::TimeScale(), 1);
  EXPECT_FALSE(SoundListener::IsPaused());
  EXPECT_EQ(trace, "tween");
}

TEST_F(ServicesTest, TheBackgroundPausesUnlessTheGameOrAnAdvertisementHasTheSay) {
  PauseManager::StaticAwake();
  PauseManager::OnPause().Add(owner, [&](bool paused) { trace += paused ? "P" : "r"; });
  const auto leaveAndReturn = [&] {
    SetInBackground(true);
    SetInBackground(false);
  };
  leaveAndReturn();
  EXPECT_EQ(trace, "Pr");
  AdsInterop::SetFullscreenAdVisible(true);
  leaveAndReturn();
  AdsInterop::SetFullscreenAdVisible(false);
  PauseManager::SetPause(true);
  // The game paused by itself, so coming back must not resume it: the trace gains one "P" from
  // SetPause and no "r".
  leaveAndReturn();
  EXPECT_EQ(trace, "PrP");
}

TEST_F(ServicesTest, AnAdvertisementThatOpensInTheBackgroundDoesNotFreezeTheGame) {
  PauseManager::StaticAwake();
  SetInBackground(true);
  AdsInterop::SetFullscreenAdVisible(true);
  // The background paused first and the advertisement opened later, so the return leaves the pause
  // on, and closing the advertisement has to end it.
  SetInBackground(false);
  EXPECT_TRUE(PauseManager::IsPaused());
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_FALSE(PauseManager::IsPaused());
}

}  // namespace
