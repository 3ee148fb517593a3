#include <gtest/gtest.h>

#include <numeric>

#include "platform/audio_device.h"
#include "platform/audio_stream.h"
#include "platform/build_facts.h"

namespace platform {
namespace {

// Two seconds of silence, then one of a tone: longer than a stream decodes ahead.
std::filesystem::path LateTone() { return SourceTree() / "tests/content/resources/Sounds/late_tone.ogg"; }

class Streaming : public testing::Test {
 protected:
  // What is heard in each quarter of a second: '#' for the tone, '.' for silence.
  std::string Listen(AudioStream& stream, int quarters, bool paused = false) {
    std::string heard;
    for (int i = 0; i < quarters; ++i) {
      stream.Feed(paused);
      const std::vector<float> mix = device->Mix(AudioDevice::kLoopbackRate / 4);
      heard += std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0) / mix.size() > 0.005 ? '#' : '.';
    }
    return heard;
  }

  std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
};

TEST_F(Streaming, PlaysTheWholeFileOnceAndHoldsStillWhilePaused) {
  AudioStream stream(*device, LateTone(), 0, false);
  EXPECT_EQ(Listen(stream, 10), "........##");
  EXPECT_EQ(Listen(stream, 4, true), "....");
  EXPECT_FALSE(stream.Finished());
  EXPECT_EQ(Listen(stream, 5), "##...");
  EXPECT_TRUE(stream.Finished());
}

TEST_F(Streaming, LoopsFromWhereItStartsAtItsPitch) {
  AudioStream stream(*device, LateTone(), 2.5, true);
  stream.SetPitch(2);
  EXPECT_EQ(Listen(stream, 13), "#....##....##");
}

TEST_F(Streaming, GoesOnAfterAFrameSoLongThatItRanDry) {
  AudioStream stream(*device, LateTone(), 0.4, false);
  stream.Feed(false);
  device->Mix(AudioDevice::kLoopbackRate * 5);
  EXPECT_EQ(Listen(stream, 6), "####..");
}

}  // namespace
}  // namespace platform
