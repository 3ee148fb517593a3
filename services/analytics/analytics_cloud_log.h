#pragma once

// The channel from the hub to the cloud analytics service.
namespace Mirel::AnalyticsLog::AnalyticsCloudLog {

// The start-up hook, for after the first scene has loaded. It does not ask the start-up switch.
void Subscribe();

}  // namespace Mirel::AnalyticsLog::AnalyticsCloudLog
