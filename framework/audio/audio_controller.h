#pragma once

#include <deque>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream_container.h"

namespace Mirel {
namespace Audio {

// The audio core: the master volume, the groups, and requests to play. It comes up on its first use.
// A scene change stops every group that is not music, and refuses new sounds until the new scene is half loaded.
class AudioControllerBase {
 public:
  static constexpr char kLogTag[] = "Audio ► ";
  static constexpr char kMainVolumePref[] = "MirelMainVolume";

  static AudioHandler Play(std::vector<SoundRef> clip);
  // Among several names, "||0.5" is a pause of half a second, and one that is not found is skipped.
  static AudioHandler Play(std::span<const std::string_view> sound);
  static AudioHandler Play(std::initializer_list<std::string_view> sound) { return Play(std::span(sound)); }
  // Starts a line in the VOICE group, unless it is being spoken.
  static PlayingSound PlayVoice(std::string_view snd_name, float volume_override, bool loop);
  static bool IsValidPlay();

  // The master volume. Unmuting sets it to 1.
  static void SetVolume(float volume, bool save_prefs);
  static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }
  static bool IsMuted();

  static void MuteAllStreams(bool mute, bool save_prefs);
  // In every group; returns how many it stops.
  static int StopSound(std::string_view snd_name, float fade_duration);
  static void ReleaseLeaveMusic();

  // Throws if there is no such group.
  static AudioStreamContainer& GetGroup(int index) { return GetGroups().at(index); }
  static std::deque<AudioStreamContainer>& GetGroups();

  // Other lines than errors are written only with audio_controller_debug.
  static void LogMessage(std::string_view msg, bool error = false);
};

}  // namespace Audio

class AudioController : public Audio::AudioControllerBase {
 public:
  using AudioControllerBase::GetGroup;
  static Audio::AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }
  // Stops all of a group's sounds at once.
  static void Release(StreamGroup group) { GetGroup(group).StopSounds(0); }
};

namespace AudioHandlerExtensions {

inline Audio::AudioStreamContainer& Container(StreamGroup type) { return AudioController::GetGroup(type); }
inline Audio::AudioHandler& Group(Audio::AudioHandler& handler, StreamGroup group) { return handler.Group(group); }

}  // namespace AudioHandlerExtensions

}  // namespace Mirel
