#pragma once

namespace Mirel::AnalyticsManager {

// Above 0, it is appended to the screen names that are reported.
int game_mode();
void SetGameMode(int mode);

}  // namespace Mirel::AnalyticsManager
