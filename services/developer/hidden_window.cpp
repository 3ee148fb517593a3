/*
 * Builds the developer window as one column of rows and runs the test advertisements from it.
 * Open() starts a routine that adds the view, the text, the controls and the status lines in that
 * order, and Extend() places each part below the last. A full-screen advertisement switches the
 * window off until a closing event switches it on again. The interstitial interval is replaced
 * while the status lines are live, and put back on closing or destruction.
 */
#include "services/developer/hidden_window.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/controls/canvas_constructor.h"
#include "framework/core/services/coroutine_handler.h"
#include "framework/core/services/delayed_call_handler.h"
#include "services/ads/ads_manager.h"
#include "services/developer/ad_listener.h"
#include "services/developer/banner_tests.h"
#include "services/developer/control_rows.h"
#include "services/developer/information_text.h"

namespace Mirel {
namespace {

using Ui = CanvasConstructor;

constexpr Color kBackground{0, 0.208f, 0.208f, 1};
constexpr Color kHandleColor{0.63f, 1, 0.63f, 1};
constexpr float kTopMargin = 5;
constexpr float kFirstContentHeight = 1000;
constexpr float rightScrollOffset = 25;
constexpr float kHandleHeight = 80;
constexpr float kTextLineHeight = 30;
constexpr float kControlsHeight = 450;
constexpr float kInfoLineHeight = 32;
constexpr float kInfoLineIndent = 0.05f;
constexpr float kBannerRefreshDelay = 1;

Slider& AddScrollBar(Object& view) {
  Object& bar =
      Ui::AddObject("Scroll", view, {.anchors = {{1, 0}, {1, 1}}, .size = {rightScrollOffset, 0}, .pivot = {1, 0.5f}});
  Ui::AddImage(bar, kWhite.WithAlpha(0.7f));
  // The track is one handle height shorter than the bar, 40 less at either end, so that a handle
  // centred on the value stays within the bar at both extremes.
  Object& track = Ui::AddObject("Track", bar, {.size = {0, -kHandleHeight}});
  UiRect& handle = Ui::AddObject("Handle", track, {.size = {0, kHandleHeight}});
  Ui::AddImage(handle, kHandleColor);
  Slider& slider = bar.Add<Slider>();
  slider.SetVertical(true);
  slider.SetParts({}, handle);
  return slider;
}

}  // namespace

void HiddenWindow::Open(std::string sceneName, Object& canvas) {
  HiddenWindow& window = Ui::AddObject("HiddenInfo", canvas).Self().Add<HiddenWindow>();
  window.backToSceneName = std::move(sceneName);
  // Not the window's own routine, which would end when it steps aside for an advertisement.
  CoroutineHandler::Start(CreateGUI(window), false);
}

// The routine can outlive the window, so the handle is tested again after each wait. The order
// matters: Extend() needs the content made by the first part, and CreateAdStatus() uses the banner
// tests made there too.
Routine HiddenWindow::CreateGUI(Handle<HiddenWindow> window) {
  window->CreateMainContentView();
  window->CreateTextInfoView();
  co_await Wait::NextFrame();
  if (window) window->CreateControls();
  co_await Wait::NextFrame();
  if (window) window->CreateAdStatus();
}

void HiddenWindow::CreateMainContentView() {
  Ui::AddImage(Self(), kBackground);
  mainContentTran = Ui::AddRectView(Self(), kFirstContentHeight);
  // Extend() makes the content 25 units narrower than the view. Moved left by half of that, it
  // leaves the whole 25 free on the right for the scroll bar.
  mainContentTran->Self().SetLocalX(-rightScrollOffset / 2);
  Object& view = *mainContentTran->Self().Parent();
  view.Get<ScrollView>().SetBar(AddScrollBar(view));

  // The safe area as shares of the screen. Only its horizontal limits become anchors; the view
  // keeps the full height, and the vertical share goes into the starting offset of the rows below.
  const Rect safe{Display::SafeArea().min / Display::Size(), Display::SafeArea().max / Display::Size()};
  view.Get<UiRect>().SetAnchors({{safe.min.x, 0}, {safe.max.x, 1}});
  _bannerTests = Self().Add<BannerTests>();
  _bannerTests->ShareScreenWith(view.Get<UiRect>());
  // With a share of 0.04 and an area 700 units high, the first row starts at 28 + 5 = 33.
  contentHeight = safe.min.y * Interface::AreaOf(Self()).Size().y + kTopMargin;
}

// `contentHeight` is both the place of the next row and the height of the content. From 33, a row
// of 180 lies at -33 and leaves 213, where the next one begins. Rows can only be added at the end,
// and their height is fixed by this call.
UiRect& HiddenWindow::Extend(float height) {
  UiRect& row = Ui::AddObject(
      "Row", *mainContentTran,
      {.anchors = {{0, 1}, {1, 1}}, .position = {0, -contentHeight}, .size = {0, height}, .pivot = {0.5f, 1}});
  contentHeight += height;
  mainContentTran->SetSize({-rightScrollOffset, contentHeight});
  return row;
}

void HiddenWindow::CreateTextInfoView() {
  std::string text = InformationText();
  // The last line has no newline after it, hence the 1. Five newlines make six lines, and a row of
  // 6 * 30 = 180 units.
  const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
  Label& label = Ui::AddText(Extend(lines * kTextLineHeight), {});
  label.SetText(std::move(text));
  label.SetSize(kTextLineHeight);
  label.SetAlignment(Align::Top);
  label.SetTint(kWhite);
  label.SetRich(true);
  label.SetOutline(1, kBlack);
}

void HiddenWindow::CreateControls() {
  Object& rows = Ui::AddVertical(Extend(kControlsHeight));
  // The closing button joins the row that AddUtilities() returns, so it needs no row of its own.
  Ui::AddButton(ControlRows::AddUtilities(rows, *this), "Close", {*this, &HiddenWindow::CloseWindow});
  ControlRows::AddGameplay(rows, *this);

  Object& shows = Ui::AddHorizontal(rows);
  Ui::AddButton(shows, "Interstitial", {*this, &HiddenWindow::OnShowInterstitial});
  Ui::AddButton(shows, "Rewarded", {*this, &HiddenWindow::OnShowRewarded});
  // The banner controls are spread over the row of the two show buttons and a new one.
  _bannerTests->AddControls(shows, Ui::AddHorizontal(rows));
  ControlRows::AddDebuggers(rows, *this);
}

Label& HiddenWindow::CreateInfoFiled() {
  Label& label = Ui::AddText(Extend(kInfoLineHeight), {.anchors = {{kInfoLineIndent, 0}, {1, 1}}});
  label.SetAlignment(Align::Left);
  label.SetTint(kWhite);
  return label;
}

void HiddenWindow::CreateAdStatus() {
  // The labels must exist before the calls below, which write through these handles.
  for (Handle<Label>& line : lastAdInfo) line = CreateInfoFiled();
  UpdateLastInfo(AdKind::Banner);
  UpdateLastInfo(AdKind::Interstitial);
  // An empty result: no rewarded video has been shown from this window yet.
  OnRewardedrResult("");

  if (const Handle<ADS::Mediator> manager = ControlRows::StartManager(0)) {
    // The old value is kept for RestoreInterval(). Without a manager the setting stays untouched,
    // and there is nothing to restore.
    interstiitalInterval = std::exchange(AdsManager::Service().Settings().interstitial_interval, 0);
    for (const AdKind kind : EnumValues<AdKind>()) {
      Label& current = CreateInfoFiled();
      Label& state = CreateInfoFiled();
      Self().Add<AdListener>().Follow(*manager, kind, current, state);
    }
  }
  _bannerTests->AddPlaceholder();
}

void HiddenWindow::OnShowInterstitial() {
  // The window steps aside only if the call reports success. Otherwise no closing event could be
  // counted on to bring it back.
  if (AdsManager::ShowInterstitial()) StepAsideUntilClosed(AdKind::Interstitial);
}

void HiddenWindow::OnShowRewarded() {
  // Both callbacks are tied to this window and write only the result line. Switching the window on
  // again is left to the closing event.
  const Callback<> success(*this, [this] { OnRewardedrResult("Success"); });
  const Callback<> fail(*this, [this] { OnRewardedrResult("Fail"); });
  if (AdsManager::TryShowRewardedVideoAd(success, fail, false)) StepAsideUntilClosed(AdKind::Rewarded);
}

void HiddenWindow::StepAsideUntilClosed(AdKind kind) {
  SafeEvent<>& closed = kind == AdKind::Rewarded ? AdsManager::OnRewardedClosed() : AdsManager::OnInterstitialClosed();
  closed.Add(*this, &HiddenWindow::OnFullScreenAdClosed);
  Self().SetOn(false);
}

void HiddenWindow::OnFullScreenAdClosed() {
  Self().SetOn(true);
  // The handler is not told which kind was closed, so it leaves both events. Otherwise the next
  // advertisement would find it subscribed already.
  AdsManager::OnInterstitialClosed().Remove(*this, &HiddenWindow::OnFullScreenAdClosed);
  AdsManager::OnRewardedClosed().Remove(*this, &HiddenWindow::OnFullScreenAdClosed);
  UpdateLastInfo(AdKind::Interstitial);
}

void HiddenWindow::OnRewardedrResult(std::string_view result) {
  const std::string network = AdsManager::GetInfoLastActiveAd(AdKind::Rewarded);
  // A success from network X reads "Last Rewarded: Success X"; without a network the separating
  // space is left out as well.
  lastAdInfo[static_cast<int>(AdKind::Rewarded)]->SetText(
      fmt::format("Last Rewarded: {}{}{}", result, network.empty() ? "" : " ", network));
}

void HiddenWindow::UpdateLastInfo(AdKind kind) {
  const std::string network = AdsManager::GetInfoLastActiveAd(kind);
  lastAdInfo.at(static_cast<int>(kind))
      ->SetText("Last " + EnumName(kind) + (network.empty() ? " information not found" : ": " + network));
}

void HiddenWindow::CloseWindow() {
  RestoreInterval();
  AdsManager::ResetLastInterstitialTime();
  World::Load(backToSceneName);
  // Bound to the service container's object and not to this window, which the refresh must not
  // depend on once the other scene loads.
  DelayedCallHandler::Invoke({ServiceContainer::gameObject(), AdsManager::RefreshSmallBannerForCurrentScene},
                             kBannerRefreshDelay, Clock::Game, true);
}

void HiddenWindow::RestoreInterval() {
  // Taking the value out makes a second call harmless: CloseWindow() restores first, and
  // OnDestroy() then finds nothing. It also covers a window destroyed without the button.
  if (const auto saved = std::exchange(interstiitalInterval, std::nullopt)) {
    AdsManager::Service().Settings().interstitial_interval = *saved;
  }
}

}  // namespace Mirel
