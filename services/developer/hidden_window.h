#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "services/outside/ad_types.h"

class Label;
class UiRect;

namespace Mirel {

class BannerTests;

// The developer window: information, test controls and the live state of the advertising, in one scrolling column.
// While it is open, the interstitial interval is 0.
class HiddenWindow : public Component {
 public:
  // Closing it leads back to that scene.
  static void Open(std::string sceneName, Object& canvas);

 private:
  // One part a frame.
  static Routine CreateGUI(Handle<HiddenWindow> window);
  void CreateMainContentView();
  void CreateTextInfoView();
  void CreateControls();
  void CreateAdStatus();
  // The next so many units of the column.
  UiRect& Extend(float height);
  Label& CreateInfoFiled();

  void OnShowInterstitial();
  void OnShowRewarded();
  void StepAsideUntilClosed(AdKind kind);
  void OnFullScreenAdClosed();
  void OnRewardedrResult(std::string_view result);
  void UpdateLastInfo(AdKind kind);

  void CloseWindow();
  void RestoreInterval();
  void OnDestroy() override { RestoreInterval(); }

  std::string backToSceneName;
  Handle<UiRect> mainContentTran;
  float contentHeight = 0;
  Handle<BannerTests> _bannerTests;
  // By AdKind.
  std::array<Handle<Label>, kAdKindCount> lastAdInfo;
  // Set while the window has replaced it.
  std::optional<int> interstiitalInterval;
};

}  // namespace Mirel
