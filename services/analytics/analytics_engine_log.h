#pragma once

// The channel from the hub to the engine's analytics service.
namespace Mirel::AnalyticsLog::AnalyticsEngineLog {

// The start-up hook, for before the first scene loads.
void Subscrbe();

}  // namespace Mirel::AnalyticsLog::AnalyticsEngineLog
