#pragma once

#include <string>

#include "engine/base/enum.h"

class Fields;

namespace Mirel {

BOOST_DEFINE_ENUM_CLASS(StreamGroup, FX, VOICE, MUSIC)

struct AudioGroupSettings {
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  // The name of a StreamGroup, or "Id 3" and so on for further groups.
  static std::string GetDefaultNameGroup(int index);

  void ListFields(Fields& fields);

  // It plays on through scene changes.
  bool isMusicLike = false;
  // It plays one sound at a time.
  bool isSoloGroup = false;
  float volume_multiplier = 1;
};

}  // namespace Mirel
