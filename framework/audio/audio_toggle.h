#pragma once

#include <optional>

#include "framework/core/controls/toggle_button.h"
#include "framework/core/settings/audio_group_settings.h"

namespace Mirel::Audio {

// Mutes all sound, one group or the vibration while it is on. Only a group's mute is forgotten when the game ends.
// Fields: `ToggleType`, and those of ToggleButton.
class AudioToggle : public ToggleButton {
 public:
  enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };
  BOOST_DESCRIBE_NESTED_ENUM(Toggles, MusicDeprecated, Sounds, Vibro, FX, Music, Voice)

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnSwitchedOn() override;
  void OnValueChanged(bool param) override;

  std::optional<StreamGroup> Group() const;
  bool IsMuted() const;

  Toggles _toggleType = Toggles::MusicDeprecated;
};

}  // namespace Mirel::Audio
