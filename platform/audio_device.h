#pragma once

#include <memory>
#include <vector>

namespace platform {

// Mixes the streams that are playing. There can be one at a time; a silent game simply has none.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  // The machine's sound output, or null when it has none.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  // A device that plays only when `Mix` asks it to.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  // The next frames of a loopback device: left and right interleaved.
  std::vector<float> Mix(int frames);

 private:
  AudioDevice() = default;
  static std::unique_ptr<AudioDevice> Start(void* device, const int* attributes);

  // OpenAL's types, which its versions declare under different names.
  void* _device = nullptr;
  void* _context = nullptr;
};

}  // namespace platform
