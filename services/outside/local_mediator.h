#pragma once

#include "engine/scene/object.h"
#include "services/outside/mediation.h"

namespace Mirel::ADS {

class LocalAd;
class LocalMediation;

// The stand-in's manager. It shows the house advertisement on the templates "Mediation/Banner" and "Mediation/Card".
class LocalMediator final : public Mediator {
 public:
  static constexpr char kService[] = "advertising";

  LocalMediator(LocalMediation& service, AdTypeFlags enabledKinds);

  // Keeps the banner's pictures loaded from now on, because it first appears in the middle of a scene.
  static void PrepareBanner();

  void SwitchKind(AdKind kind, bool on) override;
  bool IsReady(AdKind kind) const override;
  void Show(AdKind kind) override;
  void HideBanner() override;
  BannerPosition BannerPlace() const override { return _position; }
  void MoveBanner(BannerPosition position) override;
  std::string LastNetwork(AdKind kind) const override;
  bool ShowsTestAds() const override;
  void AllowAdsOnReturn(bool allow) override;
  void SetHouseAd(const HouseAdContent& content) override;
  void TryOpenDebugger() override;

 private:
  void ShowBanner();
  void ShowCard(AdKind kind);
  void CloseCard(AdKind kind);
  void SuspendGame();
  void ResumeGame();
  // Empty, with a failure on its way, if it cannot be shown.
  Handle<LocalAd> Present(AdKind kind, std::string_view resource);
  void PlaceBanner();
  void AnnounceLoad(AdKind kind);

  LocalMediation& _service;
  std::map<AdKind, bool> _enabled;
  AdTypeFlags _served = AdTypeFlags::None;
  BannerPosition _position = BannerPosition::BottomCenter;
  HouseAdContent _houseAd;
  Handle<LocalAd> _banner;
  Handle<LocalAd> _card;
  // Set while a card keeps the game paused.
  std::optional<float> _timeScaleBefore;
};

}  // namespace Mirel::ADS
