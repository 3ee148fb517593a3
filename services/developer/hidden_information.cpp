/*
 * Counts taps on an object and, after enough of them in one series, swaps the running scene for an
 * empty one with the access window. That window gets ShowWindow() as its callback and the name of
 * the scene left behind, which HiddenWindow later needs to lead back. The screen is made opaque
 * before the swap and fades in again once a window stands.
 */
#include "services/developer/hidden_information.h"

#include "engine/engine.h"
#include "engine/ui/pressable.h"
#include "framework/core/controls/canvas_constructor.h"
#include "framework/core/scenes/scene_loader.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/developer/access_window.h"
#include "services/developer/hidden_window.h"
#include "services/service_settings.h"

namespace Mirel {
namespace {

// The tap after these opens the menu.
constexpr int required_clicks = 5;
constexpr float kSeriesSeconds = 8;
constexpr float kFadeSeconds = 0.5f;
constexpr int kCanvasOrder = -500;
constexpr Vec2 kCanvasSize{700, 700};
constexpr Color kBackground = Color::FromBytes(140, 57, 57);

void FadeIn(std::optional<bool> bannerVisible) {
  SceneLoader::OverrideBannerSettings(bannerVisible, BannerPosition::Undefined);
  ServiceFade::FadeScreen(0, kFadeSeconds);
}

}  // namespace

void HiddenInformation::OnCreate() {
  // On a canvas the taps come through a Pressable; elsewhere OnPress() brings them. Both end in
  // CountTap().
  if (Self().FindAbove<Canvas>()) Pressable::Of(Self()).Clicked.Add(*this, &HiddenInformation::CountTap);
}

void HiddenInformation::CountTap() {
  if (!active || SceneLoader::IsLoadingLevel()) return;
  // The first tap alone starts the timer, so the eight seconds run from it and later taps do not
  // extend them.
  if (clicksInRow == 0) _clearing = After(kSeriesSeconds, Clock::Game, [this] { ClearCountClicks(); });
  // Taps one to five return here; the sixth makes the count 6 and goes on.
  if (++clicksInRow <= required_clicks) return;
  // Left running, the timer would cut short a series begun after this one.
  _clearing.Kill();
  ClearCountClicks();
  ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
  Scene& running = World::ActiveScene();
  Scene& menu = World::CreateScene(sceneName);
  ServiceFade::FadeScreen(1, 0);
  ServiceFade::ShowLoadingUI();
  World::Unload(running);
  World::SetActiveScene(menu);

  World::Create("Camera").Add<Camera>().SetBackground(kBackground);
  AccessWindow::Open(ServiceSettings::Current().passValue, ShowWindow, running.Name());
  ServiceFade::HideLoadingUI();
  FadeIn(false);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  HiddenWindow::Open(backToSceneName, CreateCanvas());
  FadeIn(std::nullopt);
}

Canvas& HiddenInformation::CreateCanvas() {
  Canvas& canvas = CanvasConstructor::CreateCanvas(sceneName, CanvasSpace::Overlay);
  canvas.SetOrder(kCanvasOrder);
  canvas.SetReference(kCanvasSize);
  return canvas;
}

void HiddenInformation::ListFields(Fields& fields) { fields.Optional("active", active); }

}  // namespace Mirel
