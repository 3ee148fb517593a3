/*
 * Ties a toggle button to a mute, where on means silent. Group maps the toggle's type to a sound
 * group; without one, the toggle acts on the vibration or the master volume. OnSwitchedOn reads
 * the current state into the button, and OnValueChanged writes the button's state back.
 */
#include "framework/audio/audio_toggle.h"

#include "engine/content/fields.h"
#include "framework/audio/audio_controller.h"
#include "framework/outreach/vibration.h"

namespace Mirel::Audio {

void AudioToggle::ListFields(Fields& fields) {
  ToggleButton::ListFields(fields);
  fields.Optional("ToggleType", _toggleType);
}

void AudioToggle::OnCreate() {
  const bool cannotVibrate = _toggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Application::RunsOn());
  // The base OnCreate is skipped for a toggle that is switched off here. MusicDeprecated is also
  // the initial value of _toggleType.
  if (_toggleType == Toggles::MusicDeprecated || cannotVibrate) return Self().SetOn(false);
  ToggleButton::OnCreate();
}

void AudioToggle::OnSwitchedOn() {
  if (toggle) toggle->SetOnQuietly(IsMuted());
}

void AudioToggle::OnValueChanged(bool param) {
  if (const std::optional<StreamGroup> group = Group()) {
    AudioController::GetGroup(*group).Mute(param, false);
  } else if (_toggleType == Toggles::Vibro) {
    Vibration::SetEnabled(!param, true);
  } else {
    // A master volume of 0.4 comes back as 1 after on and off.
    AudioController::Mute(param, true);
  }
}

std::optional<StreamGroup> AudioToggle::Group() const {
  switch (_toggleType) {
    case Toggles::FX:
      return StreamGroup::FX;
    case Toggles::Music:
      return StreamGroup::MUSIC;
    case Toggles::Voice:
      return StreamGroup::VOICE;
    default:
      return std::nullopt;
  }
}

bool AudioToggle::IsMuted() const {
  if (const std::optional<StreamGroup> group = Group()) return AudioController::GetGroup(*group).IsMuted();
  return _toggleType == Toggles::Vibro ? !Vibration::IsEnabled() : AudioController::IsMuted();
}

}  // namespace Mirel::Audio
