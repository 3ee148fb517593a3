/*
 * Keeps the game mode in the runtime's state, 0 until set, under a type of its own.
 */
#include "framework/outreach/game_mode.h"

#include "engine/runtime.h"

namespace Mirel::AnalyticsManager {
namespace {

struct GameMode {
  int value = 0;
};

}  // namespace

int game_mode() { return Runtime::State<GameMode>().value; }

void SetGameMode(int mode) { Runtime::State<GameMode>().value = mode; }

}  // namespace Mirel::AnalyticsManager
