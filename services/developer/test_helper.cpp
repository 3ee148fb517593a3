/*
 * Builds the testers' overlay once, on the agent object only, and keeps it current from
 * OnLateUpdate(). Each frame moves a held button and refreshes the captions and the slider, while
 * the frame rate, the banner time and the information text change about once a second of real
 * time. The slider sets the global time scale, and the refresh reads that scale back, so changes
 * made elsewhere show too.
 */
#include "services/developer/test_helper.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/controls/canvas_constructor.h"
#include "services/ads/ads_manager.h"
#include "services/developer/error_log.h"

namespace Mirel {
namespace {

using Ui = CanvasConstructor;

// Above the service canvas.
constexpr int kCanvasOrder = 32767;
// Of the screen's longer and shorter side.
constexpr Vec2 kButtonShare{0.065f, 0.06f};
// In sizes of the main button.
constexpr Rect kSliderPlace{{1.1f, 0}, {4.1f, 1}};
constexpr Rect kErrorsPlace{{0, -1}, {2, 0}};
constexpr float kErrorsGap = 3;
constexpr float kLongestClick = 10;

constexpr float kScaleStep = 0.5f;
constexpr float kScaleSteps = 6;
constexpr int kBadFPS = 15;
constexpr int kGoodFPS = 50;
constexpr Color kShade{0, 0, 0, 0.6f};

Label& CaptionOf(const Button& button) { return *button.Self().FindInTree<Label>(); }

std::string FrameRateText(int rate) {
  if (rate >= kGoodFPS) return fmt::format(" FPS: {}", rate);
  // 14 reads red, 15 to 49 orange, and 50 or more keeps the label's own colour.
  return fmt::format("<color={}> FPS: {}</color>", rate < kBadFPS ? "red" : "orange", rate);
}

}  // namespace

void TestHelper::OnCreate() {
  AgentObject::OnCreate();
  // On an object that is not the agent `_overlay` stays empty, which is why OnLateUpdate() and
  // OnDestroy() test it.
  if (!IsAgent()) return;
  Canvas& canvas = Ui::CreateCanvas("TestHelper", CanvasSpace::Overlay);
  canvas.SetOrder(kCanvasOrder);
  // With the display size as reference, sizes worked out from Display::Size() can be used on this
  // canvas as they are.
  canvas.SetReference(Display::Size());
  _overlay = canvas.Self();
  _overlay->SetParentKeepingLocal(Self());
  _errors = _overlay->Add<ErrorLog>();
  // The button comes first: BuildPanel() hangs the slider on its block and uses the font size set
  // with it.
  BuildMainButton();
  BuildPanel();

  _sceneStart = Frame::Now();
  World::ActiveSceneChanged().Add(*this, [this](const std::string&) { _sceneStart = Frame::Now(); });
  AdsManager::OnInterstitialShown().Add(*this, [this] { ++interShownCount; });
  // Rewarded videos go into the same counter, so the count in the panel covers both kinds.
  AdsManager::OnRewardedShown().Add(*this, [this] { ++interShownCount; });
}

void TestHelper::OnDestroy() {
  if (_overlay) _overlay->Destroy();
  AgentObject::OnDestroy();
}

void TestHelper::BuildMainButton() {
  const Vec2 screen = Display::Size();
  // Taking the longer and the shorter side gives the same button in either orientation: 1920 x
  // 1080 and 1080 x 1920 both make it 124.8 by 64.8, with a font size of 32.
  const Vec2 size = kButtonShare * Vec2(std::max(screen.x, screen.y), std::min(screen.x, screen.y));
  _fontSize = std::max(std::floor(size.y / 2), 1.f);
  const Vec2 corner(0.01f, 0.5f);
  Object& block = Ui::AddObject("Controls", *_overlay, {.anchors = {corner, corner}, .size = size, .pivot = {0, 1}});

  _mainButton = Ui::AddButton(block, "", {*this, &TestHelper::OnMainButtonClicked});
  _mainButton->Pressed.Add(*this, [this] {
    _pressedAt = Pointer::Position();
    // The block moves, not the button, so that the errors button and the slider come along.
    // Keeping the offset stops the block from jumping to the pointer: pressed at (100, 100) with
    // the block at (90, 120), it is (-10, 20), and a pointer at (150, 100) puts the block at (140,
    // 120).
    _grip = _mainButton->Self().Parent()->Position() - _pressedAt;
  });
  _mainButton->Released.Add(*this, [this] { _grip.reset(); });

  Object& below = Ui::AddObject("Errors", block, {.anchors = kErrorsPlace, .position = {0, -kErrorsGap}});
  _errorsButton = Ui::AddButton(below, "", {*this, [this] { _errors->Open(_fontSize); }});
  for (const Handle<Button>& button : {_mainButton, _errorsButton}) CaptionOf(*button).SetSize(_fontSize);
}

void TestHelper::BuildPanel() {
  _panel = Ui::AddObject("Panel", *_overlay, {.anchors = {{0, 0.5f}, {0.5f, 1}}, .position = {5, 0}}).Self();
  _plate = Ui::AddObject("Plate", *_panel, {.anchors = {{0, 1}, {0, 1}}, .pivot = {0, 1}});
  Ui::AddImage(*_plate, kShade);
  _systemInfo = AddLabel(*_panel, UiRect::kFill);

  _scaleControls = Ui::AddObject("Scale", *_mainButton->Self().Parent(), {.anchors = kSliderPlace}).Self();
  _scaleLabel = AddLabel(*_scaleControls, {{0, 1}, {1, 2}});
  Ui::AddImage(*_scaleControls, kShade);
  Object& track = Ui::AddObject("Track", *_scaleControls, {.size = {-_fontSize, 0}});
  UiRect& handle = Ui::AddObject("Handle", track, {.size = {_fontSize, 0}});
  Ui::AddImage(handle, kWhite);
  Slider& slider = _scaleControls->Add<Slider>();
  slider.SetParts({}, handle);
  // The last step is as wide as the others, so that a finger can reach it.
  slider.SetRange(0, kScaleSteps + 1);
  slider.Changed.Add(*this, &TestHelper::OnSliderMoved);
}

Label& TestHelper::AddLabel(Object& parent, Rect anchors) const {
  Label& label = Ui::AddText(parent, {.anchors = anchors});
  label.SetBestFit(false);
  label.SetSize(_fontSize);
  label.SetAlignment(Align::TopLeft);
  label.SetTint(kWhite);
  label.SetRich(true);
  label.SetOutline(1, kBlack);
  return label;
}

void TestHelper::OnLateUpdate() {
  if (!_overlay) return;
  Drag();
  // Real time, since the slider can set the time scale to 0 and the overlay must go on working
  // then.
  if (Frame::Now(Clock::Real) > nextUpdateTime) EverySecond();
  RefreshControls();
}

void TestHelper::Drag() {
  if (_grip) _mainButton->Self().Parent()->SetPosition(Pointer::Position() + *_grip);
}

void TestHelper::OnMainButtonClicked() {
  // The end of a drag can also arrive as a click. Only a pointer still within 10 of where it was
  // pressed opens or closes the panel.
  if (glm::distance(Pointer::Position(), _pressedAt) <= kLongestClick) open = !open;
}

void TestHelper::OnSliderMoved(float value) {
  // Values are cut down to whole steps: 2.7 gives 2 and a scale of 1. Everything from 6 to 7 gives
  // 6 and a scale of 3.
  Frame::SetTimeScale(std::min(std::floor(value), kScaleSteps) * kScaleStep);
  // The audio groups are switched over by the first move only. Until the slider is touched, their
  // setting is left alone.
  if (std::exchange(_soundFollowsScale, true)) return;
  for (Audio::AudioStreamContainer& group : AudioController::GetGroups()) group.SetHandleTimeScale(true);
}

void TestHelper::EverySecond() {
  nextUpdateTime = Frame::Now(Clock::Real) + 1;
  // A sixtieth is not exact, and must not read as 59.
  lastFPS = ToInt(1 / Frame::Delta(Clock::Real) + 0.001f);
  // Before the test of `open`, so that the time is also counted while the panel is closed. It adds
  // one per update in which the banner is visible.
  if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
  if (!open) return;
  _systemInfo->SetText(SystemInfo() + FrameRateText(lastFPS));
  // After the text is set, because the plate takes its size from the laid out text.
  _plate->SetSize(_systemInfo->Layout().Extent());
}

std::string TestHelper::SystemInfo() const {
  const std::string banner = AdsManager::GetBannerVisible() ? fmt::format("{} sec visible", bannerVisibleTime)
                                                            : fmt::format("HIDDEN (Total {} sec)", bannerVisibleTime);
  // Minutes are not split into hours: 3725 seconds read 62:05.
  const int seconds = ToInt(Frame::Now(Clock::Real));
  return fmt::format("Scene: <b>{}</b> : {} sec\nInter: {} (Count {}) {}\nBanner: {}\nTime: {:02}:{:02}",
                     World::ActiveScene().Name(), ToInt(Frame::Now() - _sceneStart),
                     AdsManager::IsAdReady(AdKind::Interstitial) ? "Ready" : "Loading", interShownCount,
                     AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), banner, seconds / 60, seconds % 60);
}

void TestHelper::RefreshControls() {
  CaptionOf(*_mainButton).SetText(open ? "Hide" : std::to_string(lastFPS));
  _panel->SetOn(open);
  _scaleControls->SetOn(open);
  _scaleLabel->SetText(fmt::format("<b>Scale x{}</b>", Frame::TimeScale()));
  // The half puts the handle in the middle of its step: a scale of 1 gives 2.5, which
  // OnSliderMoved() would cut back to 2. Set quietly, as this runs every frame and is no move by
  // the tester.
  _scaleControls->Get<Slider>().SetValueQuietly(Frame::TimeScale() / kScaleStep + 0.5f);
  _errorsButton->Self().SetOn(_errors->Count() > 0);
  CaptionOf(*_errorsButton).SetText(fmt::format("ERRORS: {}", _errors->Count()));
}

}  // namespace Mirel
