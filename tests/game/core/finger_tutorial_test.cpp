/*
 * Drives the tutorial finger through its gestures and through pausing, hiding, chaining and
 * replacing, in a scene that holds only a camera. A FingerTutorial takes a step or a list of steps
 * and moves a Finger object, which is given back when playing ends and can then be used again. The
 * tests read clip, position and activity from that object, and count fingers and tweens to find
 * leftovers.
 */
#include "game/core/tutorial/finger_tutorial.h"

#include "framework/core/settings/awake_static.h"
#include "tests/support/game_test.h"

namespace {

using namespace Mirel_Tutorials;

constexpr Vec2 kHere{-2, 1};
constexpr Vec2 kThere{4, 1};

class FingerTutorialTest : public GameTest {
 protected:
  void SetUp() override {
    // Scene content and first scene have to be set before Start, which loads them.
    WriteContent("Test.scene.yaml", "- {name: camera, Camera: {}}");
    firstScene = "Test";
    Start();
    Step();
  }

  static Object& Hand() { return World::Get("FingerPrefab"); }
  static std::string Clip() { return Hand().Get<Animator>().State(); }
  static float Length(std::string_view clip) { return Hand().Get<Animator>().Length(clip); }

  FingerTutorial hint;
};

TEST_F(FingerTutorialTest, EachGesturePlaysItsClipForItsCyclesAndThenGivesTheFingerBack) {
  struct Case {
    TutorialPrimitiveBase step;
    const char* clip;
    // A second, if no clip times it.
    const char* timedBy = nullptr;
  };
  // A swipe between two points takes the direction of its longer axis: (1, -2) is down. On a tie
  // such as (-2, 2) the horizontal wins, and no distance at all counts as right. The leading
  // colons pick the tutorial step, since plain Tap inside the fixture touches the screen.
  for (Case each : {
           Case{::Tap(kHere), "Tap", "Tap"},
           Case{::Tap(kHere, true), "Tap_Scaling", "Tap"},
           Case{::Drag(kHere, kThere, 1), "Tap_Down_Idle"},
           Case{Swipe(kHere, Directions::Left), "Swipe_Left", "Swipe_Up"},
           Case{Swipe(kHere, kHere + Vec2(1, -2)), "Swipe_Down_Stationary", "Swipe_Up"},
           Case{Swipe(kHere, kHere + Vec2(-2, 2)), "Swipe_Left_Stationary", "Swipe_Up"},
           Case{Swipe(kHere, kHere), "Swipe_Right_Stationary", "Swipe_Up"},
           Case{Point(kHere, Directions::Down), "Point_Down", "Point_Up"},
           Case{Shake(kHere), "Shake", "Shake"},
           Case{DoubleTap(kHere), "Double_Tap", "Double_Tap"},
           Case{Twist(kHere, RotationType::CounterClockWise), "Twist_CounterClockWise", "Twist_ClockWise"},
           Case{Wipe(kHere), "Wipe", "Wipe"},
           Case{TapNHold(kHere, 1), "Tap_Down"},
           Case{Zoom(kHere, ZoomType::Out), "Zoom_Out", "Zoom_In"},
       }) {
    SCOPED_TRACE(each.clip);
    const float start = Time();
    hint.Play(each.step.SetLoops(2));
    EXPECT_TRUE(Hand().IsActive());
    EXPECT_EQ(Hand().Position(), kHere);
    EXPECT_EQ(Clip(), each.clip);
    ASSERT_TRUE(WaitUntil([&] { return !hint.IsPlaying(); }));
    // Two loops are played, so a swipe lasts twice the length of Swipe_Up whatever its direction,
    // and a step timed by its own one-second duration lasts 2 seconds.
    EXPECT_NEAR(Time() - start, 2 * (each.timedBy ? Length(each.timedBy) : 1), 0.03f);
    EXPECT_FALSE(Hand().IsActive());
  }
  // All the cases shared one finger, because each gave it back at its end.
  EXPECT_EQ(World::All<Finger>().size(), 1u);
}

TEST_F(FingerTutorialTest, DragNDropPressesTravelsLiftsAndBeginsAgain) {
  hint.Play(DragNDrop(kHere, kThere, 2).SetLoops(kForever));
  const float press = Length("Tap_Down");
  // After the press, one of the two seconds of travel has passed, so the hand is halfway between x
  // -2 and 4, at 1. Another second ends the travel, and half a press later the lift is under way
  // at the goal.
  Wait(press + 1);
  EXPECT_EQ(Clip(), "Tap_Down_Idle");
  EXPECT_NEAR(Hand().Position().x, 1, 0.1f);
  Wait(1 + press / 2);
  EXPECT_EQ(Clip(), "Tap_Up");
  EXPECT_EQ(Hand().Position(), kThere);
  Wait(press);
  EXPECT_EQ(Clip(), "Tap_Down");
  EXPECT_EQ(Hand().Position(), kHere);

  hint.Pause();
  Wait(1);
  EXPECT_EQ(Clip(), "Tap_Down");
  EXPECT_EQ(Hand().Position(), kHere);
  // Show also ends a pause, and the press goes on into the travel.
  hint.Show();
  Wait(1);
  EXPECT_EQ(Clip(), "Tap_Down_Idle");
}

TEST_F(FingerTutorialTest, AChainPlaysItsStepsForEachLoopAndCompletesOnce) {
  std::string notes;
  hint.Play(
          {::Tap(kHere).SetLoops(3).OnComplete([&] { notes += 'a'; }), Wipe(kThere).OnComplete([&] { notes += 'b'; })})
      .SetLoops(2)
      .OnComplete([&] { notes += '!'; });
  Wait(20);
  // A step's callback comes after all its own loops, so three taps give a single a. The chain runs
  // twice but reports its end once.
  EXPECT_EQ(notes, "abab!");
  EXPECT_TRUE(Hand().Get<Finger>().IsAvaliable());
}

TEST_F(FingerTutorialTest, WhileHiddenItKeepsItsFingerItsStepAndItsUpdates) {
  int updates = 0;
  hint.Play({DragNDrop(kHere, kThere, 1), Wipe(kThere)}).OnUpdate([&] { ++updates; });
  Step(30);
  hint.Hide();
  hint.Hide();
  Step(200);
  // Updates go on while hidden: 30 + 200. The finger stays reserved, so no other tutorial can take
  // it meanwhile.
  EXPECT_EQ(updates, 230);
  EXPECT_FALSE(Hand().IsActive());
  EXPECT_FALSE(Hand().Get<Finger>().IsAvaliable());
  hint.Show();
  EXPECT_EQ(Hand().Position(), kHere);
  hint.NextStep();
  EXPECT_EQ(Clip(), "Wipe");
}

TEST_F(FingerTutorialTest, NothingOfItOutlivesItsOwnerEvenIfItsOwnCallbackEndsIt) {
  const int tweens = Tweens::Count();
  std::optional<FingerTutorial> replaced;
  for (int i = 0; i < 5; ++i) {
    // Each emplace destroys the tutorial before it, although that one loops forever and is hidden.
    // Its finger and tweens must go with it.
    replaced.emplace(::Tap(kHere).SetLoops(kForever)).OnUpdate([] {}).Play();
    replaced->Hide();
  }
  // The callback destroys the tutorial that is calling it, so nothing of the tutorial may be used
  // once the callback returns.
  replaced.emplace(::Tap(kHere).OnComplete([&] { replaced.reset(); })).Play();
  Wait(1);
  EXPECT_EQ(World::All<Finger>().size(), 1u);
  EXPECT_FALSE(Hand().IsActive());
  EXPECT_EQ(Tweens::Count(), tweens);
}

TEST_F(FingerTutorialTest, TwoNeverShareAFingerAndOneFromAnOldSceneIsReplaced) {
  hint.Play(::Tap(kHere).SetLoops(kForever)).Stop();
  FingerTutorial other{::Tap(kThere)};
  hint.Play();
  EXPECT_NE(&hint.FingerTransform(), &other.FingerTransform());
  // Loading the scene anew takes the old finger away. The tutorial must notice that it no longer
  // plays, bear a Hide without a finger, and get a new one on Play.
  World::LoadNow("Test");
  Step();
  EXPECT_FALSE(hint.IsPlaying());
  hint.Hide();
  hint.Play();
  EXPECT_TRUE(Hand().IsActive());
}

TEST_F(FingerTutorialTest, RefusesNoStepsAndAClosedStartUpSwitch) {
  EXPECT_THROW(hint.Play(std::vector<TutorialPrimitiveBase>()), std::out_of_range);
  Mirel::AwakeStatic::SetEnabled(false);
  // With the switch off, Play throws instead of creating a finger.
  EXPECT_THROW(hint.Play(::Tap(kHere)), Mirel::AwakeStatic::SkipAwakeStatic);
}

TEST_F(FingerTutorialTest, TheDemonstrationHidesShowsAndGoesRound) {
  World::LoadNow("FingerDemo");
  Tap(Vec2(10, 10));
  EXPECT_FALSE(Hand().IsActive());
  Tap(Vec2(10, 10));
  EXPECT_TRUE(Hand().IsActive());
  // Twenty-one presses lead to the last gesture, and the next one goes round to the beginning.
  for (int step = 1; step < 22; ++step) PressKey(Key::Space);
  EXPECT_EQ(Clip(), "Double_Tap");
  PressKey(Key::Space);
  EXPECT_EQ(Clip(), "Tap_Down_Idle");
}

}  // namespace
