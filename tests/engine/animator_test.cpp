/*
 * Plays clips on a small doll with an arm and a hand, and checks poses, states and cues after
 * exact stretches of time. Load writes the clip library, the state machine and the template,
 * restarts the engine and spawns the doll. A test then picks its mode through the Animator's
 * fields: "animator" runs the state machine, while "clips" plays clips directly under their own
 * names. Most expected numbers follow from wave, which moves the arm's x evenly from 0 to 10 in a
 * second.
 */
#include "engine/content/content.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The keys of reach rise steeply to 4 and then almost level out, a shape on which a careless
// smooth curve would swing past 4.1 and come back. In far, the constant x of 100 replaces wave's
// track, so a pose taken from it is easy to tell apart.
constexpr char kClips[] = R"(
rest:
  arm: {turn: 5}
clips:
  wave:
    length: 1
    loop: true
    linear: true
    tracks:
      arm: {x: {0: 0, 1: 10}}
      arm/hand: {y: {0: 0, 1: 10}}
    events: {0: Begin, 1: End}
  reach:
    length: 1
    tracks:
      arm: {x: {0: 0, 0.1: 4, 0.9: 4.1, 1: 4.1}, turn: 90}
      arm/hand: {picture: {0: props/art/coin, 0.5: props/art/marks/tick}, visible: {0: true, 0.9: false}}
  far: {like: wave, tracks: {arm: {x: 100}}}
)";

// The transition to Far names no source state, so it applies from Wave and Reach alike. Reach
// plays a one-second clip at speed 2 and so lasts half a second.
constexpr char kMachine[] = R"(
clips: [doll]
start: Wave
states:
  Wave: {clip: wave}
  Reach: {clip: reach, speed: 2, next: Wave, events: {0.5: Grab}}
  Far: {clip: far}
transitions:
  - {from: [Wave], trigger: reach, to: Reach}
  - {when: away, to: Far}
  - {from: [Far], unless: away, to: Wave}
)";

class AnimatorTest : public EngineTest {
 protected:
  // The listener joins before the first frame runs, so cues also holds the Begin at time 0.
  void Load(const std::string& fields, const std::string& machine = kMachine, const std::string& clips = kClips) {
    WriteContent("doll.clips.yaml", clips);
    WriteContent("doll.animator.yaml", machine);
    WriteContent(
        "resources/doll.template.yaml",
        "{name: doll, Animator: " + fields + ", children: [{name: arm, children: [{name: hand, Sprite: {}}]}]}");
    Restart();
    doll = Spawn(*Resources::LoadTemplate("doll")).Get<Animator>();
    arm = doll->Self().Child("arm");
    doll->Cue.Add(*doll, [this](const std::string& cue) { cues.push_back(cue); });
  }

  float ArmX() const { return arm->LocalPosition().x; }

  Handle<Animator> doll;
  Handle<Object> arm;
  std::vector<std::string> cues;
};

// Wave has no track for turn or y: turn comes from the rest pose, and y keeps the 7 set by hand.
// Progress counts whole passes too, so it reads 1.5 while x is at 5.
TEST_F(AnimatorTest, AClipWritesOnlyWhatItAnimatesAndRaisesEachEventOnceAPass) {
  Load("{animator: doll}");
  arm->SetLocalY(7);
  Wait(1.5f);
  EXPECT_NEAR(ArmX(), 5, 1e-3f);
  EXPECT_EQ(arm->LocalPosition().y, 7);
  EXPECT_EQ(arm->LocalTurn(), 5);
  EXPECT_NEAR(doll->Progress(), 1.5f, 1e-3f);
  EXPECT_THAT(cues, ElementsAre("Begin", "End", "Begin"));
}

TEST_F(AnimatorTest, CurvesNeverOvershootAndAClipThatEndsHoldsItsLastPose) {
  Load("{clips: doll, play: reach}");
  for (int frame = 0; frame < 90; ++frame) {
    const float before = ArmX();
    Step();
    ASSERT_GE(ArmX(), before);
  }
  const Sprite& hand = arm->Child("hand").Get<Sprite>();
  EXPECT_EQ(ArmX(), 4.1f);
  EXPECT_EQ(hand.Shown()->Name(), "tick");
  EXPECT_FALSE(hand.IsEnabled());
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesIt) {
  Load("{animator: doll}");
  doll->SetFlag("away", true);
  Step();
  doll->SetTrigger("reach");
  Wait(0.5f);
  EXPECT_EQ(doll->State(), "Far");
  EXPECT_NEAR(doll->Progress(), 0.5f, 0.05f);
  doll->SetFlag("away", false);
  // Two frames are needed: the first leaves Far because the flag is down, the second lets Wave use
  // the trigger that has waited since Far.
  Step(2);
  EXPECT_EQ(doll->State(), "Reach");
  cues.clear();
  Wait(doll->Length("Reach") + 0.1f);
  EXPECT_EQ(doll->State(), "Wave");
  EXPECT_THAT(cues, ElementsAre("Grab", "Begin"));
  EXPECT_THROW(doll->SetTrigger("jump"), std::out_of_range);
  EXPECT_THROW(doll->PlayState("Jump"), std::out_of_range);
}

TEST_F(AnimatorTest, BlendsFromThePoseOfTheMoment) {
  // The machine text ends with a line break, so the added key stands at the top level.
  Load("{animator: doll}", std::string(kMachine) + "blend: 0.5");
  Wait(0.2f);
  doll->SetFlag("away", true);
  Wait(0.25f);
  // The blend starts from x = 2, reached after 0.2 seconds, and is half done: 2 + 0.5 * (100 - 2)
  // = 51. Had wave gone on moving underneath, the result would be higher.
  EXPECT_NEAR(ArmX(), 51, 0.01f);
  Wait(0.3f);
  EXPECT_EQ(ArmX(), 100);
}

TEST_F(AnimatorTest, AQueuedTrackFollowsAtTheEndOfThePassThatPlays) {
  Load("{clips: doll}");
  doll->SetTrack("wave", true);
  Wait(1.5f);
  doll->QueueTrack("reach", false);
  // This brings the time to 1.9, still in wave's second pass. The next wait crosses 2.0, where
  // reach takes over.
  Wait(0.4f);
  EXPECT_EQ(doll->State(), "wave");
  Wait(0.2f);
  EXPECT_EQ(doll->State(), "reach");
  doll->QueueTrack("far", true);
  // Setting a track drops the queued far. Wave then plays once, despite its own loop setting, and
  // holds x = 10.
  doll->SetTrack("wave", false);
  Wait(3);
  EXPECT_EQ(ArmX(), 10);
}

TEST_F(AnimatorTest, HoldsWhileDisabledStartsOverWhenSwitchedOnAndKeepsWhatWasAskedMeanwhile) {
  Load("{animator: doll}");
  doll->PlayState("Far", 0.5f);
  doll->SetEnabled(false);
  Wait(1);
  doll->SetEnabled(true);
  EXPECT_EQ(doll->Progress(), 0.5f);
  doll->Cue.Add(*doll, [this](const std::string&) { doll->Self().SetOn(false); });
  Wait(1);
  EXPECT_EQ(doll->State(), "Wave");
  doll->SetTrigger("reach");
  doll->Self().SetOn(true);
  Step();
  EXPECT_EQ(doll->State(), "Reach");
}

TEST_F(AnimatorTest, FollowsARenamedPartAndLeavesAloneOneThatIsTakenAwayOrDestroyed) {
  Load("{animator: doll}");
  Object& hand = arm->Child("hand");
  arm->SetName("limb");
  Wait(0.2f);
  arm->SetParent(nullptr);
  Wait(0.2f);
  EXPECT_NEAR(ArmX(), 2, 1e-3f);
  EXPECT_NEAR(hand.LocalPosition().y, 2, 1e-3f);
  arm->SetParent(doll->Self());
  hand.Destroy();
  Wait(0.2f);
  // The clip's time ran on while the arm was away: three waits of 0.2 seconds give x = 6.
  EXPECT_NEAR(ArmX(), 6, 1e-3f);
}

TEST_F(AnimatorTest, ATemplateKnowsItsLengthsAndItsPicturesStayLoadedOnlyWhileNeeded) {
  Load("{animator: doll}");
  // "Reach" is the state, at double speed, and "reach" the clip itself, so the case of the name
  // matters.
  EXPECT_EQ(Resources::LoadTemplate("doll")->Get<Animator>().Length("Reach"), 0.5f);
  EXPECT_EQ(Resources::LoadTemplate("doll")->Get<Animator>().Length("reach"), 1);
  EXPECT_EQ(Content::PicturesInUse().size(), 2u);
  doll->Self().Destroy();
  Step(2);
  EXPECT_EQ(Content::PicturesInUse().size(), 0u);
}

TEST_F(AnimatorTest, ObjectsCanShareALibrary) {
  Load("{clips: doll}", "",
       "clips: {mine: {length: 1, tracks: {arm: {x: 1}}}, other: {length: 1, tracks: {leg: {x: 1}}}}");
  EXPECT_TRUE(doll->HasState("mine"));
  // In a library used directly, a clip for a part the doll lacks is left out without an error. A
  // clip named by a state machine fails instead, as the next test shows.
  EXPECT_FALSE(doll->HasState("other"));
}

TEST_F(AnimatorTest, AFaultInItsFilesNamesFileAndLine) {
  struct Case {
    const char* fields;
    const char* machine;
    const char* clips;
    const char* error;
  };
  const char* const plain = "{clips: [doll], states: {A: {clip: a}}}";
  for (const Case& each : {
           Case{"{clips: doll, play: jump}", "", kClips, "doll.template.yaml:1: there is no clip \"jump\""},
           Case{"{animator: doll}", "states:\n  A: {clip: jump}", kClips, "doll.animator.yaml:2: there is no clip"},
           Case{"{animator: doll}", "states:\n  A: {next: B}", kClips, "doll.animator.yaml:2: there is no state"},
           Case{"{animator: doll}", plain, "clips:\n  a: {length: 1, tracks: {leg: {x: 1}}}",
                "clips.yaml:2: doll has no part"},
           Case{"{clips: doll}", "", "clips:\n  a: {length: 1, tracks: {arm: {alpha: 1}}}",
                "clips.yaml:2: doll/arm has no sprite"},
           Case{"{clips: doll}", "", "clips:\n  a: {length: 1, tracks: {arm: {z: 1}}}",
                "clips.yaml:2: a clip cannot animate"},
           Case{"{clips: doll}", "", "clips:\n  a: {loop: true}", "clips.yaml:2: a clip needs a length"},
       }) {
    EXPECT_THAT([&] { Load(each.fields, each.machine, each.clips); },
                testing::ThrowsMessage<ContentError>(HasSubstr(each.error)));
  }
}

}  // namespace
