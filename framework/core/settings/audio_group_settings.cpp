/*
 * Names the audio groups and lists the fields that a record holds for each.
 */
#include "framework/core/settings/audio_group_settings.h"

#include "engine/content/fields.h"

namespace Mirel {

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
  // Index 3 is past MUSIC and has no name, so it gives "Id 3".
  const std::string name = EnumName(static_cast<StreamGroup>(index));
  return name.empty() ? "Id " + std::to_string(index) : name;
}

void AudioGroupSettings::ListFields(Fields& fields) {
  fields.Optional("isMusicLike", isMusicLike);
  fields.Optional("isSoloGroup", isSoloGroup);
  fields.Optional("volume_multiplier", volume_multiplier);
}

}  // namespace Mirel
