/*
 * Decides whether the small banner shows in the present scene, and where. RefreshForCurrentScene
 * combines the scene's own rules with a one-time override, then calls Show or Hide. Show only
 * enters the banner among the ordered views; the banner itself appears or goes when
 * OnVisibilityChanged says so. Two flags keep track: should_visible is what was asked for, and
 * visible_now is the last visibility acted on.
 */
#include "services/ads/base_banner_lifecycle.h"

#include "framework/core/base/utils.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/services/next_frame_call.h"
#include "services/ads/ads_manager.h"
#include "services/outside/mediation.h"

namespace Mirel::ADS::Core {

void BaseBannerLifecycle::Link() {
  // The lifecycle being replaced must stop receiving fades, or it would still hide the banner when
  // the screen darkens.
  if (const auto replaced = AdsManager::smallBannerLifecycle()) ServiceFade::RemoveReceiver(*replaced);
  AdsManager::SetSmallBannerLifecycle(*this);
  AdsInterop::BannerOverride() = {*this, &BaseBannerLifecycle::OverrideSettings};
  ServiceFade::AddReceiver(*this);
  Note("with system linked");
  // Waits a frame, and so runs outside the AdsState::Get call that may have led here.
  NextFrameCall::Add({*this, &BaseBannerLifecycle::RefreshForCurrentScene});
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  if (AdsManager::Service().HasBannerInScene()) {
    // The early returns here leave an override in place for a later refresh.
    return Note("Refreshing is not supported while the scene holds a banner object");
  }
  if (!IsInternalEnabled()) return;
  if (!Application::IsMobile()) return Note("Hidden because current runtime platform not supported!");

  const std::string scene = SceneLoader::GetCurrentSceneName();
  if (!IsVisible(scene)) {
    ResetOverride();
    return Hide();
  }
  // Read before ResetOverride, which would wipe an overridden position.
  const BannerPosition position = GetPosition(scene);
  Note("Visible on Scene " + scene + " with position " + EnumName(position));
  ResetOverride();
  AdsManager::SetBannerPosition(position);
  Show();
}

void BaseBannerLifecycle::Show() {
  // Set before the view is added, because OnVisibilityChanged ignores reports while this is false.
  // It stays set even when the banner is disabled.
  should_visible = true;
  if (IsInternalEnabled()) {
    OrderedViewsManager::AddView(*this, GetVisibleOrder());
  } else {
    Note("Hidden because internal manager is disabled!");
  }
}

void BaseBannerLifecycle::Hide() {
  Note("Hidden by API");
  // Both flags are cleared before the view is removed, so that a report from the removal is
  // ignored and InternalHide runs once, below. The next report of true then counts as a change.
  visible_now = false;
  should_visible = false;
  OrderedViewsManager::RemoveView(*this);
  InternalHide();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
  // An override wins over the scene's rules, even in zero_scene, where the banner is otherwise
  // kept hidden.
  if (allow_next_show) {
    if (!*allow_next_show) Note("Hidden because the behavior is overridden for the current one shown!");
    return *allow_next_show;
  }
  if (scene != SceneLoader::zero_scene && IsVisibleOnScene(scene)) return true;
  Note("Hidden because Scene " + scene + " in black list!");
  return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::optional<std::string>& scene) const {
  // An overridden place comes first. Without a scene, the answer is where the mediator has the
  // banner now; otherwise the scene's own rule decides.
  if (next_show_pos != BannerPosition::Undefined) return next_show_pos;
  if (!scene && AdsManager::current()) return AdsManager::GetAdPos();
  return GetPositionOnScene(scene.value_or(""));
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, BannerPosition position) {
  // Nothing on the screen changes yet: the next refresh uses these and then clears them. No value
  // for visible, or an Undefined position, leaves that choice to the scene.
  allow_next_show = visible;
  next_show_pos = position;
  const char* choice = !visible ? "undefined" : *visible ? "True" : "False";
  Note(fmt::format("Set Behaviour overrides to Visible {} pos: {}", choice, EnumName(position)));
}

void BaseBannerLifecycle::ResetOverride() {
  allow_next_show.reset();
  next_show_pos = BannerPosition::Undefined;
  Note("Reset behaviour overrides");
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  if (AdsManager::Service().HasBannerInScene()) {
    Note("Hiding at the start of a fade is not supported while the scene holds a banner object");
  } else {
    // Hide also withdraws the request, so the banner stays away after the fade until Show or a
    // refresh asks for it.
    Hide();
  }
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  // While no banner is wanted, the first test ends the condition and visible_now is left alone.
  // Otherwise the new value is stored and compared with the old: two reports of true in a row call
  // InternalShow once.
  if (!should_visible || std::exchange(visible_now, visible) == visible) return;
  if (visible) {
    InternalShow();
  } else {
    Note("Hidden because found view with higher order!");
    // should_visible stays true, so the banner returns when the higher view has gone.
    InternalHide();
  }
}

void BaseBannerLifecycle::Note(std::string_view text) const {
  // typeid of the object, not of the pointer, names the derived class that is running.
  AdsManager::Log(fmt::format("{} {}", Utils::ClassName(typeid(*this)), text));
}

}  // namespace Mirel::ADS::Core
