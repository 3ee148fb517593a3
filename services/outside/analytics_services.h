#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// What the game expects of the two analytics services. An empty list sends the event by its name alone.
namespace Mirel::AnalyticsLog {

class EngineAnalytics {
 public:
  using Value = std::variant<std::string, std::int32_t, float>;
  using Values = std::vector<std::pair<std::string, Value>>;

  static std::unique_ptr<EngineAnalytics> MakeStandIn();
  virtual ~EngineAnalytics() = default;

  virtual void Send(const std::string& event, const Values& values) = 0;
  virtual void LimitTracking(bool limit) = 0;
  virtual void CollectDeviceStatistics(bool collect) = 0;
};

class CloudAnalytics {
 public:
  using Value = std::variant<std::string, std::int64_t, double>;
  using Values = std::vector<std::pair<std::string, Value>>;

  // The service's own names for a screen view and its two parameters.
  struct ScreenViewNames {
    std::string event;
    std::string screenName;
    std::string screenClass;
  };

  static std::unique_ptr<CloudAnalytics> MakeStandIn();
  virtual ~CloudAnalytics() = default;

  virtual void Send(const std::string& event, const Values& parameters) = 0;
  virtual ScreenViewNames ScreenView() const = 0;
};

}  // namespace Mirel::AnalyticsLog
