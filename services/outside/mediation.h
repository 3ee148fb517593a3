#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/event.h"
#include "services/outside/mediation_settings.h"

// What the game expects of an advertising mediation service.
namespace Mirel::ADS {

constexpr AdTypeFlags FlagOf(AdKind kind) { return static_cast<AdTypeFlags>(1 << static_cast<int>(kind)); }

// What happens to the advertisements of one kind.
struct AdNews {
  Event<> Loaded;
  Event<const std::string&> LoadFailed;
  Event<> Shown;
  Event<const std::string&> ShowFailed;
  Event<> Clicked;
  // A rewarded video was watched to its end. Closed follows.
  Event<> Completed;
  // For the banner: it was hidden.
  Event<> Closed;
};

// The service's manager for one of its ids.
class Mediator : public Tracked {
 public:
  AdNews& NewsOf(AdKind kind) { return _news.at(static_cast<std::size_t>(kind)); }

  virtual void SwitchKind(AdKind kind, bool on) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  // Every full-screen show is answered with Closed or ShowFailed, in a later frame: a scene change waits for that.
  virtual void Show(AdKind kind) = 0;
  virtual void HideBanner() = 0;
  virtual BannerPosition BannerPlace() const = 0;
  virtual void MoveBanner(BannerPosition position) = 0;
  // Empty until one has served that kind.
  virtual std::string LastNetwork(AdKind kind) const = 0;
  virtual bool ShowsTestAds() const = 0;
  virtual void AllowAdsOnReturn(bool allow) = 0;
  virtual void SetHouseAd(const HouseAdContent& content) = 0;
  virtual void TryOpenDebugger() = 0;

 private:
  std::array<AdNews, kAdKindCount> _news;
};

class UnsupportedPlatform : public std::runtime_error {
 public:
  UnsupportedPlatform() : std::runtime_error("Advertising is not supported on this platform") {}
};

class Mediation {
 public:
  static std::unique_ptr<Mediation> MakeStandIn();
  virtual ~Mediation() = default;

  virtual MediationSettings& Settings() = 0;
  virtual std::string Version() const = 0;
  virtual void RestartInterstitialInterval() = 0;
  // The manager for the id at this index of the settings; a second call gives the same one. Throws if there can be
  // none.
  virtual Mediator& Start(int idIndex, AdTypeFlags enabledKinds) = 0;
  // Whether the scene holds a banner object of the service's own, which the game must leave alone.
  virtual bool HasBannerInScene() const = 0;
  virtual void CheckIntegration() = 0;
};

}  // namespace Mirel::ADS
