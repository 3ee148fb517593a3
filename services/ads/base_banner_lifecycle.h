#pragma once

#include <limits>
#include <optional>
#include <string>

#include "framework/core/scenes/service_fade.h"
#include "framework/core/views/ordered_views_manager.h"
#include "services/outside/ad_types.h"

namespace Mirel::ADS::Core {

// Decides whether the small banner shows, and where: it goes when the screen darkens, follows the new scene's rule
// once that is fully visible, and steps aside for every other ordered view.
class BaseBannerLifecycle : public Tracked, public IFadeCallbackReceiver, public IOrderedView {
 public:
  // Takes the place of the lifecycle that AdsManager has, and refreshes in the next frame.
  void Link();

  void RefreshForCurrentScene();
  void Show();
  void Hide();

  bool IsVisible() const { return visible_now; }
  // The scene's rule, or the override.
  bool IsVisible(const std::string& scene) const;
  // Without a scene, where the manager has it now.
  BannerPosition GetPosition(const std::optional<std::string>& scene) const;

  // For the next refresh only. No value, or Undefined, leaves that choice to the scene's rule.
  void OverrideSettings(std::optional<bool> visible, BannerPosition position);
  void ResetOverride();

  virtual void InternalShow() = 0;

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
  void OnVisibilityChanged(bool visible) override;
  bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(other) == typeid(*this); }
  bool Equals(const IOrderedView& other) const override { return typeid(other) == typeid(*this); }

 protected:
  virtual void InternalHide() = 0;
  virtual bool IsInternalEnabled() const = 0;
  virtual bool IsVisibleOnScene(const std::string& scene) const = 0;
  virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
  virtual BannerPosition GetPositionOnScene(const std::string& /*scene*/) const { return BannerPosition::BottomCenter; }

 private:
  void Note(std::string_view text) const;

  std::optional<bool> allow_next_show;
  BannerPosition next_show_pos = BannerPosition::Undefined;
  // It is wanted; and no other view covers it.
  bool should_visible = false;
  bool visible_now = false;
};

}  // namespace Mirel::ADS::Core
