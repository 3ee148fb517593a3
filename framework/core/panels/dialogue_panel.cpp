#include "framework/core/panels/dialogue_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/pressable.h"
#include "framework/core/animation/do_smooth_instruction.h"
#include "framework/core/controls/pointer_click_handler.h"

namespace Mirel {

void DialoguePanel::OnCreate() {
  _blockerHandler = PointerClickHandler::Of(*_blocker);
  // A click on the panel itself must not reach the blocker behind it.
  Pressable::Of(*_pannel);
}

void DialoguePanel::OnStart() { ShowPannel(false, false); }

void DialoguePanel::OnSwitchedOn() {
  if (_blockerHandler) _blockerHandler->click.Add(*this, &DialoguePanel::BlockerClick);
}

void DialoguePanel::OnSwitchedOff() {
  if (_blockerHandler) _blockerHandler->click.Remove(*this, &DialoguePanel::BlockerClick);
  DestroyLink();
}

void DialoguePanel::BlockerClick() {
  if (_timeAllowBlocker < Frame::Now(Clock::Real)) OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  _pannelVisible = param;
  _timeAllowBlocker = Frame::Now(Clock::Real) + _animDuration + Frame::Delta(Clock::Real);
  _showRoutine.Stop();
  // An object that is off runs no routine.
  if (!use_tween || !Self().IsActive()) {
    NoTweenAction(param);
  } else if (param) {
    ActivateView();
    // The view stack may have closed it again at once.
    if (_pannelVisible) TweenAnimation(true, {});
  } else {
    TweenAnimation(false, [this] { DeactivateView(); });
  }
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
  DoSmoothInstruction scaling(_pannel->Scale(), Vec2(show ? 1 : 0), _animDuration,
                              [this](Vec2 scale) { _pannel->SetScale(scale); });
  _showRoutine = Run(scaling.SetUnscaleTime(true).OnComplete(std::move(complete)).Play());
}

void DialoguePanel::NoTweenAction(bool show) {
  _pannel->SetScale(show ? 1.f : 0.f);
  show ? ActivateView() : DeactivateView();
}

void DialoguePanel::ActivateView() {
  // Before the link, so that the view stack has the last word.
  ActivatePanelObjects(true);
  CreateLink();
}

void DialoguePanel::DeactivateView() {
  DestroyLink();
  ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  _pannel->SetOn(param);
  _blocker->SetOn(param);
  OnVisibleChanged.Raise(param);
}

void DialoguePanel::CreateLink() {
  if (_containsExternalLinks) OrderedViewsManager::AddView(*this, _orderOfView);
}

void DialoguePanel::DestroyLink() {
  if (_containsExternalLinks) OrderedViewsManager::RemoveView(*this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  if (!_disableOnOverlapView) {
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false, true);
  }
}

void DialoguePanel::ListFields(Fields& fields) {
  fields.Required("pannel", _pannel);
  fields.Required("blocker", _blocker);
  fields.Optional("anim_duration", _animDuration);
  fields.Optional("contains_external_links", _containsExternalLinks);
  fields.Optional("disable_on_overlap_view", _disableOnOverlapView);
  fields.Optional("order_of_view", _orderOfView);
}

Action DialoguePanel::Command(std::string_view name) {
  if (name == "TogglePannel" || name == "OpenSettingsPannel") return [this] { TogglePannel(); };
  if (name == "CreateLink") return [this] { CreateLink(); };
  if (name == "DestroyLink") return [this] { DestroyLink(); };
  return {};
}

}  // namespace Mirel
