/*
 * Plays clips by name through the audio framework and checks what is heard, through handles,
 * source settings and the log of started sounds. A request from AudioController::Play gathers
 * settings, and Start turns it into a PlayingSound that can be questioned, changed or stopped
 * later. A stream of the chosen group drives a SoundSource behind that handle. Volumes multiply:
 * for FX a base of 0.8, the request's volume and the group's. Equal requests within one frame
 * share a sound, so a test that wants a second one steps the world in between.
 */
#include "engine/audio/sound_source.h"
#include "engine/system/preferences.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_stream.h"
#include "framework/audio/audio_toggle.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scenes/loading_indicators.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/scenes/service_fade.h"
#include "framework/localization/localization_manager.h"
#include "framework/outreach/ads_interop.h"
#include "framework/outreach/vibration.h"
#include "tests/framework/with_sound.h"

namespace Mirel::Audio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public WithSound<EngineTest> {
 protected:
  AudioTest() {
    options.components.Add<AudioToggle>();
    options.components.Add<ServiceFade>();
    options.components.Add<SceneManagement::LoadingIndicator>();
  }

  static float LengthOf(std::string_view name) { return LocalizationManager::GetSound(name)->Length(); }

  static SoundSource& Source(StreamGroup group = StreamGroup::FX) {
    return World::Get("[" + EnumName(group) + "] AudioSources").Get<SoundSource>();
  }

  // Measures from this call and not from the start of the sound, so callers subtract what they
  // have already waited. If the sound does not end, the expectation fails but the test goes on
  // with the time waited so far.
  float SecondsUntilOver(PlayingSound sound) {
    const float start = Time();
    EXPECT_TRUE(WaitUntil([&] { return sound.IsEmpty(); }));
    return Time() - start;
  }
};

TEST_F(AudioTest, ASoundEndsOnTimeAndItsHandleIgnoresTheStreamsNextSound) {
  const PlayingSound first = AudioController::Play({"POBEDA"}).Pitch(2).Start();
  // At pitch 2 the clip runs twice as fast and takes half its length.
  const float length = LengthOf("pobeda") / 2;
  EXPECT_FLOAT_EQ(first.TimeLeft(), length);
  Wait(0.5f);
  EXPECT_NEAR(first.TimeLeft(), length - 0.5f, 0.02f);
  EXPECT_NEAR(SecondsUntilOver(first), length - 0.5f, 0.04f);

  const PlayingSound second = AudioController::Play({"knopka"}).Start();
  // One source in the group shows that the second sound took over the stream of the first, so an
  // old handle could reach the wrong sound.
  EXPECT_EQ(World::Get("[FX] AudioSources").AllInTree<SoundSource>().size(), 1u);
  // A handle whose sound is over still accepts calls and reports 0.1 s. Neither the volume of 0
  // nor the stop may touch the new sound, which stays at 0.8.
  EXPECT_FLOAT_EQ(first.Volume(0).Stop().TimeLeft(), 0.1f);
  EXPECT_FALSE(second.IsEmpty());
  EXPECT_FLOAT_EQ(Source().Volume(), 0.8f);
}

TEST_F(AudioTest, DuplicatesOverlapUnlessRefusedAndASoloGroupPlaysOne) {
  const PlayingSound first = AudioController::Play({"knopka"}).Start();
  // Without this step the next request would fall into the same frame and be given the first
  // sound.
  Step();
  EXPECT_FALSE(AudioController::Play({"knopka"}).Start() == first);
  // The refused duplicate hands back the running sound, but its settings are applied to it: the
  // volume becomes 0.8 × 0.5 = 0.4, and the loop keeps it alive through the wait below.
  EXPECT_TRUE(AudioController::Play({"knopka"}).AllowDuplicate(false).Volume(0.5f).Loop(true).Start() == first);
  Wait(2);
  EXPECT_EQ(Sounds().size(), 2u);
  EXPECT_FALSE(first.IsEmpty());
  EXPECT_FLOAT_EQ(Source().Volume(), 0.4f);

  const PlayingSound song = AudioController::Play({"Loop 1 song"}).Group(StreamGroup::MUSIC).Start();
  AudioController::Play({"Loop 2 song"}).Group(StreamGroup::MUSIC).Start();
  // The music group plays one sound at a time, so the second song ends the first at once, without
  // a step.
  EXPECT_TRUE(song.IsEmpty());
}

TEST_F(AudioTest, AGroupStartsEachSoundOnceAFrame) {
  const PlayingSound click = AudioController::Play({"knopka"}).Volume(0.5f).Start();
  const PlayingSound queue = AudioController::Play({"knopka", "||0.5", "moneta"}).Start();
  // The second caller's settings hold: one that asked for a loop gets a sound that loops.
  EXPECT_TRUE(AudioController::Play({"KNOPKA"}).Volume(0.25f).Pitch(1.5f).Loop(true).Start() == click);
  EXPECT_TRUE(AudioController::Play({"knopka", "||0.5", "moneta"}).Start() == queue);
  // Another group, another list of clips or another pause makes a request different, so none of
  // these four is merged with a sound already started in this frame.
  for (AudioHandler other : {AudioController::Play({"knopka"}).LikeVoice(), AudioController::Play({"knopka", "moneta"}),
                             AudioController::Play({"knopka", "||0.2", "moneta"}), AudioController::Play({"moneta"})}) {
    const PlayingSound sound = other.Start();
    EXPECT_FALSE(sound.IsEmpty() || sound == click || sound == queue);
  }
  // The merged request replaces the volume and does not multiply it: 0.8 × 0.25 = 0.2, where the
  // first caller's 0.5 would add a further half.
  EXPECT_FLOAT_EQ(Source().Volume(), 0.2f);
  EXPECT_FLOAT_EQ(Source().Pitch(), 1.5f);
  EXPECT_TRUE(Source().Loops());

  // Stopped, it may start again in the same frame, as a line that is spoken anew does.
  click.Stop();
  EXPECT_FALSE(AudioController::Play({"knopka"}).Start().IsEmpty());
  Step();
  EXPECT_FALSE(AudioController::Play({"knopka"}).Start() == click);
  // Seven starts of this clip: the click, the queue, the three other requests that begin with it,
  // the one after the stop and the one after the step. The two merged requests add nothing.
  EXPECT_EQ(std::ranges::count(Sounds(), "knopka"), 7);
}

TEST_F(AudioTest, AQueueWaitsItsPausesAndSkipsWhatIsMissing) {
  ExpectError("Sound [nothing] not found!");
  // A part that begins with two bars is a pause in seconds. The missing clip is logged and
  // skipped, and the pause that is no number adds no time, while the last pause still counts
  // although no clip follows it.
  const PlayingSound queue = AudioController::Play({"knopka", "||0.5", "nothing", "||x", "moneta", "||1"}).Start();
  const float clips = LengthOf("knopka") + LengthOf("moneta");
  Wait(0.3f);
  EXPECT_NEAR(queue.TimeLeft(), clips + 0.6f, 0.04f);
  // Together with the 0.3 s already waited this makes the clips plus 1.5 s, which is the pauses of
  // 0.5 and 1.
  EXPECT_NEAR(SecondsUntilOver(queue), clips + 1.2f, 0.08f);
  EXPECT_THAT(Sounds(), ElementsAre("knopka", "moneta"));
}

TEST_F(AudioTest, ALoopingQueueRunsUntilItIsGivenACount) {
  const PlayingSound queue = AudioController::Play({"knopka", "moneta"}).Loop(true).Start();
  ASSERT_TRUE(WaitUntil([&] { return Sounds().size() == 5; }));
  // The count includes the run under way. The fifth sound opens the third run, so its second clip
  // is the sixth, and one more run brings the total to eight.
  SecondsUntilOver(queue.Loops(2));
  EXPECT_EQ(Sounds().size(), 8u);
}

TEST_F(AudioTest, BadRequestsAreLoggedAndSilent) {
  ExpectError("AudioClips can not be empty");
  ExpectError("not found!");
  ExpectError("No sound was found for a queue!");
  ExpectError("Can't be changed Group after start");
  // A request with nothing to play still returns a handle, an empty one, so callers need not test
  // for failure before they use it.
  EXPECT_TRUE(AudioController::Play(std::vector<SoundRef>()).Start().IsEmpty());
  EXPECT_TRUE(AudioController::Play({"nothing", "||1"}).Start().IsEmpty());
  // A group number out of range throws, unlike the bad requests above, which are logged.
  EXPECT_THROW(AudioController::GetGroup(3), std::out_of_range);
  EXPECT_THAT(Sounds(), IsEmpty());

  AudioHandler request = AudioController::Play({"knopka"});
  request.Start();
  // The group decides which stream plays the sound, so it is fixed once the request has started,
  // and a later change is logged.
  request.LikeVoice();
}

TEST_F(AudioTest, StoppingFindsAClipAnywhereAndFadesNoLongerThanItLasts) {
  const PlayingSound single = AudioController::Play({"moneta"}).Start();
  const PlayingSound looping = AudioController::Play({"moneta"}).Loop(true).LikeVoice().Start();
  AudioController::Play({"knopka", "moneta"}).Start();
  // An empty name matches no clip, rather than all of them.
  EXPECT_EQ(AudioController::StopSound("", 0), 0);
  // Three sounds match, whatever the case of the name: the single one, the looping one in the
  // voice group, and the queue that merely contains the clip.
  EXPECT_EQ(AudioController::StopSound("MONETA", 2), 3);
  Wait(1);
  // The clip is over within the second, so its fade is cut to what was left of it. The loop has no
  // end of its own and takes the full 2 s: half volume after one second, and one second still to
  // go.
  EXPECT_TRUE(single.IsEmpty());
  EXPECT_NEAR(Source(StreamGroup::VOICE).Volume(), 0.5f, 0.03f);
  EXPECT_NEAR(SecondsUntilOver(looping), 1, 0.06f);
}

TEST_F(AudioTest, FadingOutAGroupSparesASoundThatStartsAfterwards) {
  SecondsUntilOver(AudioController::Play({"knopka"}).Start());
  // The group is idle by now. A fade left behind on its free stream would pull down the next
  // sound, which would then be near half its volume after 0.5 s.
  AudioController::GetGroup(StreamGroup::FX).StopSounds(1);
  AudioController::Play({"pobeda"}).Start();
  Wait(0.5f);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_FLOAT_EQ(Source().Volume(), 0.8f);
}

TEST_F(AudioTest, AStreamOnASourceOfItsOwnBelongsToTheGroupUntilItStops) {
  AudioStreamContainer& group = AudioHandlerExtensions::Container(StreamGroup::FX);
  SoundSource& radio = World::Create("radio").Add<SoundSource>();
  AudioStream stream(group, radio);
  // The stream is idle but stands on a source of its own, so the group must not lend it to other
  // sounds.
  EXPECT_NE(&group.GetEmpty(), &stream);
  // The second round shows that the stream joins the group again after it was stopped. The radio
  // is at 0.8 × 0.5 = 0.4 first, then at 0.8 × 0.25 = 0.2.
  for (const float volume : {0.5f, 0.25f}) {
    const PlayingSound sound = stream.Play(AudioController::Play({"knopka"}).Loop(true));
    group.SetVolume(volume, false);
    EXPECT_FLOAT_EQ(radio.Volume(), 0.8f * volume);
    EXPECT_EQ(group.StopSound("knopka", 0), 1);
    EXPECT_TRUE(sound.IsEmpty());
    group.SetVolume(1, false);
    // Once stopped, the stream no longer follows the group, so raising the group's volume leaves
    // the source silent.
    EXPECT_FLOAT_EQ(radio.Volume(), 0);
  }
}

TEST_F(AudioTest, AMixerOutputTurnsDownOnlyTheSoundThatWasSentToIt) {
  MixerOutput output;
  const PlayingSound sound = AudioController::Play({"pobeda"}).Start().MixerGroup(output);
  output.volume = 0.5f;
  // The output's volume is a plain field, and the sound takes it up when the next frame runs.
  Step();
  EXPECT_FLOAT_EQ(Source().Volume(), 0.4f);
  sound.Stop();
  AudioController::Play({"pobeda"}).Start();
  // The source is used again, and the output must not stay attached to it for the next sound.
  EXPECT_FLOAT_EQ(Source().Volume(), 0.8f);
}

TEST_F(AudioTest, AVolumeListenerFindsTheSoundsChangedAndCannotStopTheChange) {
  ExpectError("Audio group FX runtime_error - deaf");
  AudioStreamContainer& group = AudioController::GetGroup(StreamGroup::FX);
  AudioController::Play({"pobeda"}).Start();
  group.OnGroupVolumeChanged.Add(Source(), [&](float gain) {
    EXPECT_FLOAT_EQ(gain, 0.4f);
    EXPECT_FLOAT_EQ(Source().Volume(), 0.4f);
    // Listeners run between two steps of the change: the sources already have 0.8 × 0.5 = 0.4, but
    // the group still reports its former volume. The exception is logged, and the new value is set
    // all the same.
    EXPECT_EQ(group.Volume(), 1);
    throw std::runtime_error("deaf");
  });
  group.SetVolume(0.5f, false);
  EXPECT_EQ(group.Volume(), 0.5f);
}

TEST_F(AudioTest, ASceneChangeStopsAllButMusicAndRefusesSoundsWhileTheScreenIsCovered) {
  // The loop matters: this effect can end only by being stopped, not by running out.
  const PlayingSound effect = AudioController::Play({"knopka"}).Loop(true).Start();
  const PlayingSound song = AudioController::Play({"Loop 1 song"}).Group(StreamGroup::MUSIC).Start();
  SceneLoader::OnScreenObscured().Add(Source(),
                                      [] { EXPECT_TRUE(AudioController::Play({"moneta"}).Start().IsEmpty()); });
  World::SceneLoaded().Add(Source(), [](const std::string&) { AudioController::Play({"pobeda"}).Start(); });
  SceneLoader::SwitchToScene("AudioControls");
  ASSERT_TRUE(WaitUntil([] { return !SceneLoader::IsLoadingLevel(); }));
  EXPECT_TRUE(effect.IsEmpty());
  EXPECT_FALSE(song.IsEmpty());
  // The clip requested under the full cover is absent, while the one started from the scene's load
  // event is heard, so sounds are accepted again by then.
  EXPECT_THAT(Sounds(), ElementsAre("knopka", "Loop 1 song", "pobeda"));
}

TEST_F(AudioTest, OnlySavedVolumesComeBackAndDamagedOnesAreMended) {
  AudioController::GetGroup(StreamGroup::FX).SetVolume(0.5f, true);
  // The second argument decides whether a value is stored. This one is not, so the voice group is
  // back at 1 after the restart.
  AudioController::GetGroup(StreamGroup::VOICE).SetVolume(0.5f, false);
  AudioController::GetGroup(StreamGroup::FX).Mute(true, true);
  AudioController::SetVolume(0.005f, true);
  Step(2);
  KillAndRestart();
  AudioController::Play({"knopka"}).Volume(0.5f).Start();
  // The stored group volume and the request's own both apply: 0.8 × 0.5 × 0.5 = 0.2.
  EXPECT_FLOAT_EQ(Source().Volume(), 0.8f * 0.5f * 0.5f);
  EXPECT_TRUE(Source().IsMuted());
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::VOICE).Volume(), 1);
  EXPECT_TRUE(AdsInterop::muteSounds());
  EXPECT_FALSE(AudioController::IsMuted());

  // A stored volume far out of range, a flag that is neither 0 nor 1 and a text in place of a
  // number each end as the normal state: full volume, not muted.
  StartWithPreferences(R"({"mirelgroupvolumeFX": 1e30, "mirelgroupmutedFX": 2, "MirelMainVolume": "loud"})");
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::FX).Volume(), 1);
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX).IsMuted());
  EXPECT_EQ(SoundListener::Volume(), 1);
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("\"MirelMainVolume\" is not a number")));
}

TEST_F(AudioTest, ThePauseHoldsEverySoundButTheClick) {
  options.platform = Platform::Android;
  Restart();
  World::LoadNow("AudioControls");
  const PlayingSound line = AudioController::PlayVoice("zb-11", 1, false);
  PauseManager::SetPause(true);
  Tap("click");
  EXPECT_THAT(Sounds(), ElementsAre("zb-11", "Button - Click"));
  EXPECT_THAT(OutsideCalls(), ElementsAre(testing::HasSubstr("Vibrate")));
  // Far longer than a click lasts, so the click has run out during the pause, while the voice line
  // has not lost any of its time.
  Wait(5);
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX).IsSoundPlayingAny());
  EXPECT_FLOAT_EQ(line.TimeLeft(), LengthOf("zb-11"));
}

TEST_F(AudioTest, TogglesMuteAndShowWhatWasStored) {
  options.platform = Platform::Android;
  Restart();
  World::LoadNow("AudioControls");
  for (const char* toggle : {"sounds", "music", "vibro"}) Tap(toggle);
  EXPECT_TRUE(AudioController::IsMuted());
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
  EXPECT_FALSE(Vibration::IsEnabled());

  options.platform = Platform::Linux;
  Restart();
  World::LoadNow("AudioControls");
  // Both sounds and music are muted here, yet one toggle is on and the other off: the two show
  // their state in opposite senses.
  EXPECT_TRUE(World::Get("sounds").Get<Toggle>().IsOn());
  EXPECT_FALSE(World::Get("music").Get<Toggle>().IsOn());
  // This asks whether the object itself is switched on, not its toggle: there is no vibration
  // control on this platform.
  EXPECT_FALSE(World::Get("vibro").IsOn());
  EXPECT_FALSE(World::Get("old").IsOn());
  Tap("sounds");
  EXPECT_EQ(SoundListener::Volume(), 1);
}

TEST_F(AudioTest, TheSoundSwitchAloneSurvivesAKill) {
  // The second round starts from the muted state that the first one stored, so the same tap now
  // has to turn the sound on again and store that.
  for (const bool muted : {true, false}) {
    Restart();
    World::LoadNow("AudioControls");
    Tap("sounds");
    ASSERT_EQ(AudioController::IsMuted(), muted);
    Step(2);
    KillAndRestart();
    EXPECT_EQ(AudioController::IsMuted(), muted);
  }
}

}  // namespace
}  // namespace Mirel::Audio
