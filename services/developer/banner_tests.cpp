/*
 * Lets a developer switch the banner on and off and move it between six places. The controls go
 * through AdsManager, and RefreshBannerPlace then brings the toggle and the plate in line with the
 * registered lifecycle. The banner's shown and hidden events lead to the same refresh.
 * ShareScreenWith has to come before the top and bottom toggle is used, because MakeRoom needs the
 * view.
 */
#include "services/developer/banner_tests.h"

#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/button_click_sound.h"
#include "framework/core/controls/canvas_constructor.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"

namespace Mirel {
namespace {

using Ui = CanvasConstructor;
using enum BannerPosition;

// In shares of the window's height.
constexpr float kRoom = 0.17f;
// Less than kRoom, so a strip of 0.02 stays free between the plate and the view.
constexpr float kPlaceHeight = 0.15f;
constexpr float kPlaceWidth = 350;
constexpr Color kPlaceColor{0.52f, 0.25f, 0.25f, 1};

struct Column {
  const char* label;
  BannerPosition top;
  BannerPosition bottom;

  BannerPosition At(bool atBottom) const { return atBottom ? bottom : top; }
};

constexpr Column kColumns[] = {
    {"Ad Left", TopLeft, BottomLeft}, {"Ad Center", TopCenter, BottomCenter}, {"Ad Right", TopRight, BottomRight}};

// The share across the screen picks the column: 0 gives index 0, 0.5 gives 1 and 1 gives 2.
const Column& ColumnOf(BannerPosition position) { return kColumns[ToInt(2 * ShareAcross(position))]; }

}  // namespace

void BannerTests::ShareScreenWith(UiRect& view) {
  _view = view;
  // The bottom, to agree with the toggle that AddControls switches on at first.
  MakeRoom(true);
}

void BannerTests::AddControls(Object& visibilityRow, Object& positionRow) {
  bannerVisibleToggle = Ui::AddToggle(visibilityRow, "Small Banner", AdsManager::GetBannerVisible(), {});
  bannerVisibleToggle->Changed.Add(*this, &BannerTests::OnToggledBanner);
  bannerDownToggle = Ui::AddToggle(positionRow, "Ad Bot|Top", true, {});
  bannerDownToggle->Changed.Add(*this, &BannerTests::MoveBannerTopBot);
  for (const Column& column : kColumns) {
    const auto move = [this, column] {
      // The toggle is read at the click, so one button serves both the top and the bottom.
      AdsManager::SetBannerPosition(column.At(bannerDownToggle->IsOn()));
      RefreshBannerPlace();
    };
    Ui::AddButton(positionRow, column.label, {*this, move});
  }
}

void BannerTests::AddPlaceholder() {
  // The height is 0 here because the anchors set in RefreshBannerPlace supply it.
  bannerPlace = Ui::AddObject("BannerPlace", Self(), {.anchors = {}, .size = {kPlaceWidth, 0}});
  Ui::AddImage(*bannerPlace, kPlaceColor);
  bannerPlace->Self().Add<Button>().Clicked.Add(*this, ButtonClickSound::Play);
  AdsManager::OnBannerShown().Add(*this, &BannerTests::RefreshBannerPlace);
  AdsManager::OnBannerHidden().Add(*this, &BannerTests::RefreshBannerPlace);
  RefreshBannerPlace();
}

void BannerTests::OnToggledBanner(bool on) {
  // The manager is asked only when its state differs, so a toggle that merely follows the banner
  // starts no second call.
  if (on && !AdsManager::GetBannerVisible()) AdsManager::ShowSmallBanner(Undefined);
  if (!on && AdsManager::GetBannerVisible()) AdsManager::HideSmallBanner();
  // The plate stands in for a hidden banner, so it is on exactly when the banner is not. It may
  // not exist yet.
  if (bannerPlace) bannerPlace->Self().SetOn(!AdsManager::GetBannerVisible());
}

void BannerTests::MoveBannerTopBot(bool bottom) {
  const BannerPosition position = AdsManager::GetAdPos();
  if (bottom == IsAtBottom(position)) return;
  // Only the edge changes and the column stays: BottomLeft becomes TopLeft.
  AdsManager::RefreshSmallBanner(ColumnOf(position).At(bottom));
  MakeRoom(bottom);
  RefreshBannerPlace();
}

void BannerTests::MakeRoom(bool atBottom) {
  Rect anchors = _view->Anchors();
  // With the banner at the bottom the view spans 0.17 to 1 of the height, and with it at the top 0
  // to 0.83.
  anchors.min.y = atBottom ? kRoom : 0;
  anchors.max.y = atBottom ? 1 : 1 - kRoom;
  _view->SetAnchors(anchors);
}

void BannerTests::RefreshBannerPlace() {
  const auto banner = AdsManager::smallBannerLifecycle();
  if (!banner || !bannerPlace) return;
  bannerPlace->Self().SetOn(!banner->IsVisible());
  bannerVisibleToggle->SetOn(banner->IsVisible());

  const float x = ShareAcross(banner->GetPosition(std::nullopt));
  const bool atBottom = bannerDownToggle->IsOn();
  // The plate covers 0 to 0.15 at the bottom, or 0.85 to 1 at the top.
  const float lowerEdge = atBottom ? 0 : 1 - kPlaceHeight;
  bannerPlace->SetAnchors({{x, lowerEdge}, {x, lowerEdge + kPlaceHeight}});
  // The pivot has the same share as the anchor, so at x = 1 the plate's right side lies on the
  // right edge and it does not stick out.
  bannerPlace->SetPivot({x, atBottom ? 0 : 1});
}

}  // namespace Mirel
