/*
 * Holds the coin balance in memory and mirrors each change to the preferences. ReceiveCoins goes
 * through SetCoins, so storing, saving and notifying happen in one place.
 */
#include "game/core/progress/coins_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/runtime.h"
#include "engine/system/preferences.h"
#include "framework/core/services/next_frame_call.h"

namespace CoinsController {
namespace {

constexpr std::string_view kCoinsKey = "coins_count";

struct Balance {
  int coins = Preferences::GetInt(kCoinsKey);
  Event<int> changed;
};

}  // namespace

int GetCoins() { return Runtime::State<Balance>().coins; }

void SetCoins(int coins) {
  // Memory changes before the event goes out, so a handler that calls GetCoins sees the new
  // balance.
  Runtime::State<Balance>().coins = coins;
  Preferences::SetInt(kCoinsKey, coins);
  Mirel::NextFrameCall::SavePrefs();
  OnCoinsCountChangedEvent().Raise(coins);
}

void ReceiveCoins(int coinsReceived) {
  // An edited file can hold a balance at the very end of the range.
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, since int would overflow: 2147483647 + 5 gives 2147483652, which the clamp
  // brings back to 2147483647.
  const std::int64_t sum = std::int64_t{GetCoins()} + coinsReceived;
  SetCoins(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

Event<int>& OnCoinsCountChangedEvent() { return Runtime::State<Balance>().changed; }

void AddPreferenceRules(PreferenceRules& rules) {
  rules.Whole(std::string(kCoinsKey), 0, std::numeric_limits<int>::max());
}

}  // namespace CoinsController
