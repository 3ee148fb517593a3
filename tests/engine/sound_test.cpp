/*
 * Plays sounds through real frames and judges them by the position a source reports and by the
 * loudness of what the loopback output mixes. Listen takes one frame's worth of samples after each
 * step, so the output keeps pace with the game; tests that look at positions or callbacks can step
 * without mixing. Silence, position and the end of a sound are checked separately, since a paused
 * source is silent without having ended.
 */
#include "engine/audio/sound_source.h"
#include "engine/content/content.h"
#include "tests/support/engine_test.h"

namespace {

// The fixture "tone" is one second of a sine at half of full scale; "late_tone" has two silent seconds before that.
constexpr float kToneLoudness = 0.354f;
// This divides evenly, to 735 samples, so no drift builds up between frames and output.
constexpr int kSamplesAFrame = 44100 / 60;

// Root mean square: a sine with a peak of 0.5 gives 0.5 / sqrt(2), about 0.354. The span must not
// be empty, as the sum is divided by its size.
float Loudness(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f) / samples.size());
}

class SoundTest : public EngineTest {
 protected:
  SoundTest() { options.sound = SoundOutput::Loopback; }

  SoundSource& Source(const std::string& clip) {
    SoundSource& source = World::Create("speaker").Add<SoundSource>();
    source.SetClip(Resources::LoadSound("Sounds/" + clip));
    return source;
  }

  // Runs frames, with the device keeping pace, and returns how loud the last one was.
  float Listen(int frames) {
    float loudness = 0;
    for (int i = 0; i < frames; ++i) {
      Step();
      // Every frame's samples are drawn, though just the last loudness is returned; otherwise the
      // output would fall behind the game.
      loudness = Loudness(SoundListener::MixLoopback(kSamplesAFrame));
    }
    return loudness;
  }
};

TEST_F(SoundTest, TimingFollowsRealTimeAndPitchWithOrWithoutADevice) {
  for (const SoundOutput output : {SoundOutput::None, SoundOutput::Loopback}) {
    options.sound = output;
    Restart();
    // With game time at a standstill, any progress must come from real time.
    Frame::SetTimeScale(0);
    SoundSource& once = Source("tone");
    SoundSource& fastLoop = Source("tone");
    fastLoop.SetPitch(2);
    fastLoop.SetLoops(true);
    once.Play();
    fastLoop.Play();

    Step(45);
    // 45 frames are 0.75 s. At pitch 2 the loop has covered 1.5 s of a one-second clip and so
    // stands at 0.5.
    EXPECT_NEAR(once.Time(), 0.75f, 0.001f);
    EXPECT_NEAR(fastLoop.Time(), 0.5f, 0.001f);
    // After 59 frames the clip has a sixtieth of a second left; the 60th ends it.
    Step(14);
    EXPECT_TRUE(once.IsPlaying());
    Step(1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(fastLoop.IsPlaying());
  }
}

TEST_F(SoundTest, IsHeardFromItsPositionAtItsVolumeTimesTheListeners) {
  SoundSource& source = Source("late_tone");
  source.SetTime(2);
  source.Play();
  EXPECT_NEAR(Listen(5), kToneLoudness, 0.02f);
  source.SetVolume(0.5f);
  SoundListener::SetVolume(0.5f);
  // Half the source's volume times half the listener's leaves a quarter.
  EXPECT_NEAR(Listen(3), kToneLoudness / 4, 0.01f);
  source.SetMuted(true);
  EXPECT_LT(Listen(3), 0.001f);
  source.SetMuted(false);
  // This leads back into the clip's silent opening, so the quiet shows that seeking works during
  // playback.
  source.SetTime(0);
  EXPECT_LT(Listen(3), 0.001f);
}

TEST_F(SoundTest, TheListenersPauseHoldsAllButTheExempt) {
  SoundSource& held = Source("tone");
  SoundSource& exempt = Source("late_tone");
  exempt.SetIgnoresListenerPause(true);
  held.Play();
  exempt.Play();
  Listen(6);
  SoundListener::SetPaused(true);
  // The exempt source reaches 90 frames, 1.5 s, still within its two silent seconds. Whatever is
  // heard here would therefore come from the held one.
  EXPECT_LT(Listen(84), 0.001f);
  EXPECT_TRUE(held.IsPlaying());
  EXPECT_NEAR(held.Time(), 0.1f, 0.001f);
  EXPECT_NEAR(exempt.Time(), 1.5f, 0.001f);
  SoundListener::SetPaused(false);
  EXPECT_GT(Listen(3), 0.1f);
}

TEST_F(SoundTest, FallsSilentHoweverItIsEndedAndTellsOfTheEnd) {
  struct Ending {
    std::function<void(SoundSource&)> end;
    bool ends;
  };
  const Ending endings[] = {
      {[](SoundSource& source) { source.Stop(); }, true},
      {[](SoundSource& source) { source.Pause(); }, false},
      {[](SoundSource& source) { source.SetPitch(0); }, false},
      {[](SoundSource& source) { source.SetClip(nullptr); }, true},
      {[](SoundSource& source) { source.Self().SetOn(false); }, true},
      {[](SoundSource& source) { source.Self().Destroy(); }, true},
      {[this](SoundSource& source) {
         // After 70 frames the loop is 10 frames into its second pass, so 55 more carry it past
         // the 60 that make up the clip.
         source.SetLoops(false);
         Listen(55);
       },
       true},
  };
  std::vector<std::string> ended;
  // It stops listening before `ended` is gone, since the run's end stops the sources too.
  Tracked ear;
  SoundListener::SoundEnded().Add(ear, [&](const SoundSource& source) { ended.push_back(source.Clip()->Name()); });
  for (std::size_t i = 0; i < std::size(endings); ++i) {
    SoundSource& source = Source("tone");
    source.SetLoops(true);
    source.Play();
    ASSERT_GT(Listen(70), 0.1f);
    // Starting the source and the previous cases may have left entries; what counts is what this
    // ending adds.
    ended.clear();
    endings[i].end(source);
    EXPECT_LT(Listen(3), 0.001f) << i;
    // The vector is built from a count and a value: one "tone" if the case ends the sound,
    // otherwise an empty list.
    EXPECT_EQ(ended, std::vector<std::string>(endings[i].ends ? 1 : 0, "tone")) << i;
  }

  // Playing again ends what played, and stopping what has ended ends nothing.
  SoundSource& source = Source("tone");
  source.Play();
  ended.clear();
  source.Play();
  source.Stop();
  source.Stop();
  // The second Play ends the first sound, the first Stop ends the second, and the last Stop adds
  // nothing.
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(SoundTest, KeepsItsPlaceWhileNoFramesRun) {
  Source("tone").Play();
  Listen(5);
  SoundListener::HoldUntilNextFrame();
  // Two seconds are mixed, twice the clip's length, so a source that went on regardless would be
  // over by now. Held, it has played 5 frames and can still be heard 50 frames later.
  EXPECT_LT(Loudness(SoundListener::MixLoopback(120 * kSamplesAFrame)), 0.01f);
  EXPECT_GT(Listen(50), 0.1f);
}

TEST_F(SoundTest, LatestOutputIsWhatWasJustPlayed) {
  SoundSource& source = Source("late_tone");
  // Filled with ones, so a read that left the buffer untouched would give a loudness of 1 instead
  // of silence.
  std::vector<float> samples(1024, 1);
  const auto latest = [&] {
    source.ReadLatestOutput(samples);
    return Loudness(samples);
  };
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_EQ(latest(), 0);
  Wait(1.8f);
  EXPECT_LT(latest(), 0.001f);
  Wait(0.4f);
  EXPECT_NEAR(latest(), kToneLoudness / 2, 0.01f);
  source.Pause();
  EXPECT_EQ(latest(), 0);
}

}  // namespace
