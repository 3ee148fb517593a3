#include "platform/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Looking for a device that is not there, the sound libraries print a page of complaints; one warning is enough.
ALCdevice* OpenQuietly() {
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  close(nowhere);
  return device;
}

// The game's sounds pass through no effects, for which the voices that OpenAL makes at the start would otherwise each
// keep room for two: 0.75 MiB.
constexpr int kEffectSends = 0;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  constexpr int kAttributes[] = {ALC_MAX_AUXILIARY_SENDS, kEffectSends, 0};
  return Start(OpenQuietly(), kAttributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  constexpr int kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate,
                                 ALC_MAX_AUXILIARY_SENDS,  kEffectSends,    0};
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Start(void* device, const int* attributes) {
  if (!device) return nullptr;
  std::unique_ptr<AudioDevice> started(new AudioDevice);
  started->_device = device;
  ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
  started->_context = context;
  if (!context || !alcMakeContextCurrent(context)) return nullptr;
  return started;
}

AudioDevice::~AudioDevice() {
  alcMakeContextCurrent(nullptr);
  if (_context) alcDestroyContext(static_cast<ALCcontext*>(_context));
  alcCloseDevice(static_cast<ALCdevice*>(_device));
}

std::vector<float> AudioDevice::Mix(int frames) {
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), samples.data(), frames);
  return samples;
}

}  // namespace platform
