/*
 * Opens and closes a panel by scaling it between 0 and 1, and keeps its objects and its place in
 * the ordered view stack in step. Requests go through ShowPannel, which records the wanted state,
 * stops the running animation, and then sets the end state at once or animates towards it. Opening
 * switches the objects on before growing; closing switches them off after shrinking. The view
 * stack answers through OnVisibilityChanged, which can close the panel again.
 */
#include "framework/core/panels/dialogue_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/pressable.h"
#include "framework/core/animation/do_smooth_instruction.h"
#include "framework/core/controls/pointer_click_handler.h"

namespace Mirel {

void DialoguePanel::OnCreate() {
  blocker_handler = PointerClickHandler::Of(*blocker);
  // A click on the panel itself must not reach the blocker behind it.
  Pressable::Of(*pannel);
}

void DialoguePanel::OnStart() { ShowPannel(false, false); }

void DialoguePanel::OnSwitchedOn() {
  if (blocker_handler) blocker_handler->click.Add(*this, &DialoguePanel::BlockerClick);
}

void DialoguePanel::OnSwitchedOff() {
  if (blocker_handler) blocker_handler->click.Remove(*this, &DialoguePanel::BlockerClick);
  // An object that goes off with its panel open must not keep a place in the stack.
  DestroyLink();
}

void DialoguePanel::BlockerClick() {
  if (timeAllowBlocker < Frame::Now(Clock::Real)) OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannelVisible = param;
  // Blocker clicks are ignored until the animation time and one more frame have passed. With 0.2 s
  // and a frame of 0.02 s, a call at 10 s lets them through after 10.22 s.
  timeAllowBlocker = Frame::Now(Clock::Real) + anim_duration + Frame::Delta(Clock::Real);
  // Otherwise an unfinished closing could still run its DeactivateView after the panel was
  // reopened.
  showRoutine.Stop();
  // An object that is off runs no routine.
  if (!use_tween || !Self().IsActive()) {
    NoTweenAction(param);
  } else if (param) {
    ActivateView();
    // The view stack may have closed it again at once.
    if (pannelVisible) TweenAnimation(true, {});
  } else {
    TweenAnimation(false, [this] { DeactivateView(); });
  }
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
  // Starts from the current scale, so a change of direction halfway does not jump.
  DoSmoothInstruction scaling(pannel->Scale(), Vec2(show ? 1 : 0), anim_duration,
                              [this](Vec2 scale) { pannel->SetScale(scale); });
  showRoutine = Run(scaling.SetUnscaleTime(true).OnComplete(std::move(complete)).Play());
}

void DialoguePanel::NoTweenAction(bool show) {
  pannel->SetScale(show ? 1.f : 0.f);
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
  pannel->SetOn(param);
  blocker->SetOn(param);
  OnVisibleChanged.Raise(param);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(*this, order_of_view);
}

void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(*this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // Without the flag a covered panel is merely hidden: pannelVisible and its place in the stack
  // stay, so it can come back. With the flag, being covered closes it as a blocker click would.
  if (!disable_on_overlap_view) {
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false, true);
  }
}

void DialoguePanel::ListFields(Fields& fields) {
  fields.Required("pannel", pannel);
  fields.Required("blocker", blocker);
  fields.Optional("anim_duration", anim_duration);
  fields.Optional("contains_external_links", contains_external_links);
  fields.Optional("disable_on_overlap_view", disable_on_overlap_view);
  fields.Optional("order_of_view", order_of_view);
}

Action DialoguePanel::Command(std::string_view name) {
  if (name == "TogglePannel" || name == "OpenSettingsPannel") return [this] { TogglePannel(); };
  if (name == "CreateLink") return [this] { CreateLink(); };
  if (name == "DestroyLink") return [this] { DestroyLink(); };
  return {};
}

}  // namespace Mirel
