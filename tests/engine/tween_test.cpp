/*
 * Runs tweens, sequences and easing curves and checks values, timing and callbacks. An Owner makes
 * the tweens, frames of a sixtieth of a second drive them, and most act on one box made anew for
 * each test. Note builds callbacks that append a word to a shared list, so a single comparison
 * shows which callbacks ran, in what order and how often.
 */
#include <limits>

#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    box = World::Create("box");
  }

  Action Note(const std::string& word) {
    // The word is captured by value because the callback runs long after the argument is gone.
    return [this, word] { notes.push_back(word); };
  }
  float X() const { return box->Position().x; }

  Owner owner;
  Handle<Object> box;
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    EXPECT_EQ(Eased(ease, 0), 0);
    EXPECT_EQ(Eased(ease, 1), 1);
    for (float share = 0; share < 1; share += 0.001f) {
      // A step of 0.001 may change the value by up to 0.02, which leaves room for steep curves but
      // not for a jump.
      ASSERT_NEAR(Eased(ease, share), Eased(ease, share + 0.001f), 0.02f) << EnumName(ease) << " at " << share;
    }
  }
}

TEST_F(TweenTest, ReadsItsStartAtItsFirstUpdateEasesOutAndEndsExactlyEvenWhenInactive) {
  owner.MoveTo(*box, {0.1f, 7.3f}, 1).OnComplete(Note("end"));
  // Moved after the tween was made but before its first update, so the start must be read as 4.1.
  // Halfway in time the eased share is 1 - 0.5 * 0.5 = 0.75, and 4.1 - 0.75 * 4 = 1.1.
  box->SetPosition({4.1f, 0});
  box->SetOn(false);
  Step(30);
  EXPECT_NEAR(X(), 1.1f, 1e-4f);
  Step(30);
  // Compared exactly: the last update has to set the target itself, not a sum that rounding may
  // miss.
  EXPECT_EQ(box->Position(), Vec2(0.1f, 7.3f));
  EXPECT_THAT(notes, ElementsAre("end"));
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, OddTimesEndAtTheNextUpdateOrNeverAndStallNoFrame) {
  for (const float seconds : {0.f, -1.f, kNan, -kInfinity, 1e-30f}) {
    notes.clear();
    box->SetX(0);
    owner.After(seconds, Clock::Game, Note("call"));
    // An odd number of yoyo cycles ends at the far side, 3. Going through a billion cycles one by
    // one would stall the frame.
    owner.MoveXTo(*box, 3, seconds).Delay(seconds).Loops(1'000'000'001, Repeat::Yoyo).OnComplete(Note("moved"));
    owner.ShakeScale(*box, {1, 1}, seconds);
    // An endless loop of no length must also give the frame back.
    owner.Animate(0, 1, seconds).Loops(kForever);
    EXPECT_THAT(notes, IsEmpty());
    Step();
    EXPECT_THAT(notes, ElementsAre("call", "moved")) << seconds;
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(box->Scale(), Vec2(1));
  }
  // Infinite time makes no progress, yet completing the tween still jumps to its end.
  Tween never = owner.MoveXTo(*box, 9, kInfinity);
  owner.PunchTurn(*box, 10, kInfinity);
  Step(10);
  EXPECT_NEAR(X(), 3, 1e-4f);
  never.Complete();
  EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, OneMadeDuringTheUpdateFirstRunsInTheNext) {
  // Were the inner call run in the same update, a zero delay that keeps renewing itself could hold
  // up the frame for good.
  owner.After(0, Clock::Game, [&] { owner.After(0, Clock::Game, Note("inner")); });
  Step();
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_THAT(notes, ElementsAre("inner"));
}

TEST_F(TweenTest, OnlyRealTimeGoesOnInAPauseAndPauseAllHoldsBoth) {
  Frame::SetTimeScale(0);
  owner.After(0.1f, Clock::Game, Note("game"));
  owner.After(0.1f, Clock::Real, Note("real"));
  owner.After(0.5f, Clock::Real, Note("late")).OnPause(Note("paused"));
  Wait(0.3f);
  Frame::SetTimeScale(1);
  // "real" has fired by now, so the game timer and "late" are held, and "late" alone has a pause
  // callback.
  std::vector<Tween> paused = Tweens::PauseAll();
  Wait(1);
  EXPECT_THAT(notes, ElementsAre("real", "paused"));
  for (Tween& tween : paused) tween.Resume();
  Wait(1);
  // Once resumed, "game" needs its full 0.1 s and "late" the remaining 0.2 s, hence the order.
  EXPECT_THAT(notes, ElementsAre("real", "paused", "game", "late"));
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrItsTarget) {
  auto shortLived = std::make_unique<Owner>();
  shortLived->After(0.5f, Clock::Real, Note("owner"));
  Tween move = owner.MoveXTo(*box, 1, 0.5f).OnComplete(Note("target"));
  // One member acts on the box, so destroying the box must end the whole sequence, including the
  // call that does not touch it.
  owner.StartSequence().ThenWait(0.2f).ThenCall(Note("sequence")).Then(owner.ScaleTo(*box, 2, 1));
  Step();
  shortLived.reset();
  box->Destroy();
  Step();
  EXPECT_EQ(Tweens::Count(), 0);
  move.Complete();
  Wait(2);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TweenTest, ASequenceOutlivesTheTargetOfAMemberThatIsDone) {
  // By contrast with a running member, the scaling is over when the box is destroyed, so the
  // sequence carries on.
  owner.StartSequence()
      .Then(owner.ScaleTo(*box, 0, 0.1f))
      .ThenCall([&] { box->Destroy(); })
      .ThenWait(0.1f)
      .ThenCall(Note("after"));
  Wait(0.3f);
  EXPECT_THAT(notes, ElementsAre("after"));
}

TEST_F(TweenTest, ACallbackMayKillAnythingDestroyItsOwnerOrThrow) {
  auto shortLived = std::make_unique<Owner>();
  Tween self;
  Tween later;
  // Captured by reference, because `later` is assigned on the next line. Killing itself in its own
  // update must also keep the tween from reporting completion.
  self = owner.Animate(0, 1, 0).OnUpdate([&] { self.Kill(), later.Kill(); }).OnComplete(Note("self"));
  later = owner.After(0, Clock::Game, Note("later"));
  // The owner of the running sequence goes away inside the sequence's own call, and the call after
  // it must not run.
  shortLived->StartSequence().ThenCall([&] { shortLived.reset(); }).ThenCall(Note("orphan"));
  owner.After(0, Clock::Game, [] { throw std::runtime_error("burnt"); });
  owner.StartSequence().ThenCall(Note("last")).ThenCall([&] { owner.KillTweens(); }).ThenCall(Note("killed"));
  ExpectError("burnt");
  Step(2);
  EXPECT_THAT(notes, ElementsAre("last"));
}

TEST_F(TweenTest, CompletingSkipsCallsAndOnlyKillsAnEndlessOne) {
  // Completing leaves out the delayed action itself but still reports completion.
  owner.After(5, Clock::Game, Note("action")).OnComplete(Note("delay")).Complete();
  owner.StartSequence()
      .Then(owner.MoveXTo(*box, 1, 1))
      .ThenCall(Note("call"))
      .Then(owner.MoveXTo(*box, 2, 1))
      .OnComplete(Note("sequence"))
      .Complete();
  EXPECT_EQ(X(), 2);
  owner.MoveXTo(*box, 9, 1).Loops(kForever).OnComplete(Note("endless"));
  owner.ScaleTo(*box, 3, 1);
  // The endless move has no end to jump to, so it is dropped where it stands and x stays 2, while
  // the scaling jumps to 3.
  Tweens::CompleteOn(*box);
  EXPECT_FALSE(Tweens::AnyOn(*box));
  // Longer than the delay of 5 s above, so an action that was merely postponed would come to
  // light.
  Wait(6);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(box->Scale(), Vec2(3));
  EXPECT_THAT(notes, ElementsAre("delay", "sequence"));
}

TEST_F(TweenTest, TweensAndSequencesLoopAlike) {
  struct Case {
    Repeat repeat;
    float early;
    float end;
  };
  for (const auto [repeat, early, end] : {Case{Repeat::Restart, 1, 4}, Case{Repeat::Yoyo, 3, 0}}) {
    for (const bool inSequence : {false, true}) {
      notes.clear();
      box->SetX(0);
      const auto move = [&](float x, float seconds) { return owner.MoveXTo(*box, x, seconds).Ease(Ease::Linear); };
      // The sequence covers the same way in two halves, so both forms must give the same positions
      // and callbacks.
      Tween tween = inSequence ? owner.StartSequence().Then(move(2, 0.5f)).Then(move(4, 0.5f)) : move(4, 1);
      tween.Loops(2, repeat).Delay(0.5f).OnStart(Note("start")).OnCycle(Note("cycle")).OnComplete(Note("end"));
      // Without the delay 1.25 s have run, a quarter of the second cycle: restarting gives 4 *
      // 0.25 = 1, going back gives 4 - 1 = 3.
      Wait(1.75f);
      EXPECT_NEAR(X(), early, 1e-3f) << inSequence;
      Wait(1);
      EXPECT_EQ(X(), end) << inSequence;
      EXPECT_THAT(notes, ElementsAre("start", "cycle", "cycle", "end"));
    }
  }
  owner.TurnBy(*box, 400, 0.1f).Loops(3, Repeat::Incremental);
  Wait(0.4f);
  // Each cycle builds on the one before, 3 * 400, and the stored turn is not wrapped to a single
  // circle.
  EXPECT_EQ(box->LocalTurn(), 1200);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInEveryCycleEvenWithinOneFrame) {
  Sequence sequence = owner.StartSequence();
  // The scaling starts together with the move and ends last, at 0.004, so "d" follows there and
  // "e" at 0.005. Two cycles take 0.01 s, less than one frame, so a single step has to deliver the
  // calls of both in order.
  sequence.ThenCall(Note("a"))
      .Then(owner.MoveXTo(*box, 1, 0.002f).OnComplete(Note("b")))
      .With(owner.ScaleTo(*box, 2, 0.004f).OnComplete(Note("c")))
      .ThenCall(Note("d"))
      .CallAt(0.005f, Note("e"))
      .Loops(2);
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.005f);
  Step();
  EXPECT_THAT(notes, ElementsAre("a", "b", "c", "d", "e", "a", "b", "c", "d", "e"));
}

TEST_F(TweenTest, PathsKeepAnEvenPaceAndReportTheirPoints) {
  std::vector<int> reached;
  // The path is 1 + 3 = 4 long, and by speed the 2 means units per second, so it takes 2 s. After
  // one second the box has gone 1 across and 1 up.
  Tween walk = owner.MoveAlong(*box, {{0, 0}, {1, 0}, {1, 3}}, 2).BySpeed().Ease(Ease::Linear);
  walk.OnWaypoint([&](int index) { reached.push_back(index); });
  EXPECT_FLOAT_EQ(walk.Duration(), 2);
  Wait(1);
  EXPECT_NEAR(glm::distance(box->Position(), Vec2(1, 1)), 0, 1e-4f);
  EXPECT_THAT(reached, ElementsAre(0, 1));
  Wait(1);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2));

  float farthest = 0;
  // Straight lines from (1, 3) through these points never pass x = 5, so going beyond it shows
  // that the curve swings out.
  owner.MoveAlong(*box, {{5, 3}, {5, 0}}, 1, PathShape::Curved).OnUpdate([&] { farthest = std::max(farthest, X()); });
  Wait(1);
  EXPECT_GT(farthest, 5.1f);
  EXPECT_EQ(box->Position(), Vec2(5, 0));
}

TEST_F(TweenTest, TurnsTakeTheShorterWay) {
  box->SetTurn(350);
  owner.TurnTo(*box, 10, 1).Ease(Ease::Linear);
  Wait(0.5f);
  // The shorter way from 350 leads up through 360, which wraps to 0; the longer one would be at
  // 180 by now.
  EXPECT_NEAR(WrapDegrees(box->Turn()), 0, 1e-3f);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAndSpareTheGeneratorOfPlay) {
  box->SetX(0.3f);
  owner.PunchScale(*box, {0.2f, 0.2f}, 1, {.vibrato = 0});
  owner.ShakePosition(*box, {1, 0}, 1);
  Wait(0.1f);
  EXPECT_NEAR(std::abs(X() - 0.3f), 1, 0.01f);
  Wait(0.4f);
  EXPECT_NEAR(box->Scale().x, 1.2f, 1e-4f);
  Wait(0.5f);
  EXPECT_EQ(box->Scale(), Vec2(1));
  EXPECT_EQ(X(), 0.3f);
  // A fresh generator with the same seed gives the same first number, so the shake drew nothing
  // from the one that play uses.
  EXPECT_EQ(Random::Float(0, 1), Dice(options.seed).Float(0, 1));
}

}  // namespace
