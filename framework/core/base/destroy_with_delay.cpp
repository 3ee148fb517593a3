/*
 * Answers the start command with an action that begins the countdown in game time; other names get
 * an empty action.
 */
#include "framework/core/base/destroy_with_delay.h"

#include "engine/content/fields.h"

namespace Mirel {

void DestroyWithDelay::ListFields(Fields& fields) { fields.Optional("seconds", _seconds); }

Action DestroyWithDelay::Command(std::string_view name) {
  if (name != "OnStart") return {};
  return [this] { After(_seconds, Clock::Game, [this] { Self().Destroy(); }); };
}

}  // namespace Mirel
