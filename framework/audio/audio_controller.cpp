/*
 * Turns clips or sound names into handlers, and controls volume, muting and stopping across the
 * audio groups. The shared AudioState comes up on first use: it applies the stored volume, builds
 * the groups from the settings and subscribes to scene loading. When a transition starts, sounds
 * in groups that are not music-like are stopped and valid_play goes false until loading has passed
 * the halfway mark.
 */
#include "framework/audio/audio_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/runtime.h"
#include "engine/system/preferences.h"
#include "framework/core/base/utils.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/outreach/ads_interop.h"

namespace Mirel::Audio {
namespace {

// Below this master volume, advertisements play muted too.
constexpr float kInaudible = 0.01f;
constexpr float kProgressThatAllowsSound = 0.5f;
constexpr std::string_view kPauseMark = "||";

struct AudioState : Tracked {
  AudioState() {
    const float volume = StoredVolume(AudioControllerBase::kMainVolumePref);
    SoundListener::SetVolume(volume);
    SoundListener::SetPaused(false);
    AdsInterop::SetMuteSounds(volume < kInaudible);
    for (const AudioGroupSettings& entry : MirelSettings::settings().audio_groups) {
      // The size before the insertion is the entry's index, so default names are asked for from 0
      // up.
      groups.emplace_back(entry, AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size())));
    }
    SceneLoader::OnScreenObscured().Add(*this, &AudioState::OnSceneTransitionStart);
    SceneLoader::OnLoadProgressChange().Add(*this, &AudioState::OnSceneLoadProgressChange);
  }

  void OnSceneTransitionStart() {
    AudioControllerBase::ReleaseLeaveMusic();
    valid_play = false;
  }

  void OnSceneLoadProgressChange(float percent) { valid_play = percent > kProgressThatAllowsSound; }

  // A deque does not move its elements as it grows at the end.
  std::deque<AudioStreamContainer> groups;
  bool valid_play = true;
};

AudioState& State() { return Runtime::State<AudioState>(); }

// PlayVoice chains on the result of Play without a check, so a refusal must still return a
// handler.
AudioHandler Refuse(std::string_view why) {
  AudioControllerBase::LogMessage(why, true);
  return AudioHandler();
}

// Each interval is the pause before its clip, and neighbouring pauses add up: "a", "||0.5",
// "||0.25", "b" gives the intervals 0 and 0.75. A name without a sound is skipped, and the pause
// before it passes to the next clip.
AudioHandler PlayQueue(std::span<const std::string_view> names) {
  std::vector<SoundRef> clips;
  std::vector<float> intervals;
  float pause = 0;
  for (const std::string_view name : names) {
    if (name.starts_with(kPauseMark)) {
      pause += Text::ParseFloat(name.substr(kPauseMark.size())).value_or(0);
    } else if (SoundRef clip = LocalizationManager::GetSound(name)) {
      clips.push_back(std::move(clip));
      intervals.push_back(std::exchange(pause, 0));
    }
  }
  if (clips.empty()) {
    return Refuse("No sound was found for a queue! Sound Names: " +
                  Utils::ConvertToString(std::vector(names.begin(), names.end())));
  }
  // A pause after the last clip becomes one interval more than there are clips.
  if (pause > 0) intervals.push_back(pause);
  return AudioHandler(std::move(clips)).Intervals(std::move(intervals));
}

}  // namespace

AudioHandler AudioControllerBase::Play(std::vector<SoundRef> clip) {
  return clip.empty() ? Refuse("ArgumentNull - AudioClips can not be empty!") : AudioHandler(std::move(clip));
}

AudioHandler AudioControllerBase::Play(std::span<const std::string_view> sound) {
  if (sound.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!");
  if (sound.size() > 1) return PlayQueue(sound);
  const SoundRef clip = LocalizationManager::GetSound(sound.front());
  // An unknown single name gives an empty handler with no error logged here, unlike a queue in
  // which no name is found.
  return clip ? AudioHandler({clip}) : AudioHandler();
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view snd_name, float volume_override, bool loop) {
  return Play({snd_name}).LikeVoice().Volume(volume_override).AllowDuplicate(false).Loop(loop).Start();
}

bool AudioControllerBase::IsValidPlay() {
  // Outside level loading the flag is set again, so a transition that never passed the halfway
  // mark does not keep sounds blocked.
  if (!SceneLoader::IsLoadingLevel()) State().valid_play = true;
  return State().valid_play;
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  // Coming up later would put the stored volume back.
  State();
  SoundListener::SetVolume(volume);
  // Without saving, the change affects the listener alone: the stored volume and the muting of
  // advertisements stay as they were.
  if (!save_prefs) return;
  Preferences::SetFloat(kMainVolumePref, volume);
  NextFrameCall::SavePrefs();
  AdsInterop::SetMuteSounds(volume < kInaudible);
}

bool AudioControllerBase::IsMuted() {
  // The stored volume applies from the first use on.
  State();
  // Only exactly 0 counts as muted. A saved volume of 0.005 mutes advertisements, yet this returns
  // false.
  return SoundListener::Volume() == 0;
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (AudioStreamContainer& group : GetGroups()) group.Mute(mute, save_prefs);
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
  int count = 0;
  for (AudioStreamContainer& group : GetGroups()) count += group.StopSound(snd_name, fade_duration);
  return count;
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (AudioStreamContainer& group : GetGroups()) {
    if (!group.IsMusicLike()) group.StopSounds(0);
  }
}

std::deque<AudioStreamContainer>& AudioControllerBase::GetGroups() { return State().groups; }

void AudioControllerBase::LogMessage(std::string_view msg, bool error) {
  // Errors are logged whatever the debug setting says; other messages need it on.
  if (error) {
    Log::Error("{}{}", kLogTag, msg);
  } else if (MirelSettings::settings().audio_controller_debug) {
    Log::Info("{}{}", kLogTag, msg);
  }
}

}  // namespace Mirel::Audio
