#pragma once

#include "engine/scene/component.h"
#include "services/outside/ad_types.h"

class Toggle;
class UiRect;

namespace Mirel {

// The developer window's controls for the banner, and the plate that marks its place while it is hidden.
class BannerTests : public Component {
 public:
  // Keeps this view clear of the banner's edge of the screen.
  void ShareScreenWith(UiRect& view);
  void AddControls(Object& visibilityRow, Object& positionRow);
  void AddPlaceholder();

 private:
  void OnToggledBanner(bool on);
  void MoveBannerTopBot(bool bottom);
  void MakeRoom(bool atBottom);
  void RefreshBannerPlace();

  Handle<UiRect> _view;
  Handle<Toggle> bannerVisibleToggle;
  Handle<Toggle> bannerDownToggle;
  Handle<UiRect> bannerPlace;
};

}  // namespace Mirel
