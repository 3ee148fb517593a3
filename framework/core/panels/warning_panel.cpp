/*
 * Builds message boxes from a template and runs them from showing to destruction. Show makes a new
 * agent, may enter it in the ordered view stack, and returns it so that chained calls can fill in
 * title, text, toggle, image and buttons. Closing goes through HideMessage, which takes effect
 * once: it gives up the agent role, triggers the hiding animation and has Remove destroy the
 * object after a delay. The view stack can switch a covered panel off and on again, which makes it
 * the agent once more.
 */
#include "framework/core/panels/warning_panel.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/core/animation/do_smooth_instruction.h"
#include "framework/core/animation/endless_rotation.h"
#include "framework/core/base/catched_exception.h"
#include "framework/core/controls/pointer_click_handler.h"
#include "framework/core/services/delayed_call_handler.h"
#include "framework/core/settings/const_settings.h"
#include "framework/localization/languages.h"

namespace Mirel {
namespace {

constexpr std::string_view prefab_path = "WarningPanel";
constexpr float kClosingSeconds = 0.5f;
constexpr float kBlinkAlpha = 0.25f;
constexpr float kBlinkSeconds = 1;

}  // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
  // Clears the agent first, so that a new panel is made and an open one is not reused.
  SetAgent({});
  // Without the template CheckAgent supplies an empty panel, which does not enter the view stack.
  if (!CheckUIAgent(prefab_path, !layer_above_fade)) return CheckAgent();
  WarningPanel& shown = *agent();
  if (isOrderedView && !layer_above_fade) OrderedViewsManager::AddView(shown);
  if (shown.animator) shown.animator->SetTrigger("Show");
  return shown;
}

WarningPanel& WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView).SetMessage(std::move(message));
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
  const bool russian = Languages::GetLanguage() == Languages::Language::Russian;
  WarningPanel& shown = Show(russian ? "Пожалуйста, обновите игру!" : "Please update!", true, true);
  return shown.SetTitle(russian ? "Вышло важное обновление!" : "Update is available!")
      .OnAccept({shown, &WarningPanel::OnAcceptUpdate}, false);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView).SetImage(Resources::LoadPicture("Nointernet"), true);
}

void WarningPanel::OnAcceptUpdate() {
  // On Android the panel stays open behind the market page, as ShowUpdateApplication asks for no
  // closing; elsewhere accepting just closes it.
  if (Application::RunsOn() != Platform::Android) return HideMessage();
  if (const std::string url = ConstSettings::GetApplicationMarketURL(); !url.empty()) Application::OpenLink(url);
}

void WarningPanel::OnCreate() {
  AgentObject::OnCreate();
  if (!panel) return;
  Pressable::Of(Self()).Clicked.Add(*this, [this] { click_on_fade.Raise(); });
  // A click on the box is none on its surroundings.
  Pressable::Of(*panel);
}

WarningPanel& WarningPanel::ShowText(Handle<Label> label, std::string text) {
  if (!label) return *this;
  label->Self().SetOn(true);
  label->SetText(std::move(text));
  return *this;
}

WarningPanel& WarningPanel::SetTitle(std::string message) { return ShowText(tigle_text, std::move(message)); }

WarningPanel& WarningPanel::SetMessage(std::string message) { return ShowText(warning_text, std::move(message)); }

WarningPanel& WarningPanel::SetToggle(std::string toggle_message, Callback<bool> on_toggle, bool def_value) {
  if (!toggle) return *this;
  toggle->Self().SetOn(!toggle_message.empty());
  if (toggle_message.empty()) return *this;
  // Cleared before SetOn, so that neither an earlier listener nor the new one hears the initial
  // value.
  toggle->Changed.Clear();
  toggle->SetOn(def_value);
  toggle->Changed.Add(std::move(on_toggle));
  return ShowText(toggle_text, std::move(toggle_message));
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
  return toggle ? std::optional(toggle->IsOn()) : std::nullopt;
}

WarningPanel& WarningPanel::SetImage(PictureRef sprite, bool isBlinking) {
  if (!image) return *this;
  image->Self().SetOn(true);
  image->Show(std::move(sprite));
  Event<>& click = PointerClickHandler::Of(*image).click;
  // SetImage may be called again to change the picture, and a second registration would accept
  // twice for one click.
  if (const Callback<> accept(*this, &WarningPanel::ClickAccept); !click.Contains(accept)) click.Add(accept);
  return isBlinking ? SetEndlessImageBlinking() : *this;
}

// Goes through the button, so that its listeners run, the closing included.
void WarningPanel::ClickAccept() { accept_button->Click(); }

WarningPanel& WarningPanel::SetEndlessImageBlinking() {
  if (!image || !Self().IsActive()) return *this;
  // A picture at full alpha heads for 0.25 and any other for 1, so start and target always differ.
  DoSmoothInstruction blink(image->Alpha(), image->Alpha() == 1 ? kBlinkAlpha : 1, kBlinkSeconds,
                            [this](float alpha) { image->SetAlpha(alpha); });
  Run(blink.SetUnscaleTime(true).SetLoop(kForever, true).Play());
  return *this;
}

void WarningPanel::CloseOn(Event<>& event, bool closes) {
  // The cast picks the overload without a delay.
  const Callback<> close(*this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
  // Removed even if it is added again: that keeps it single and moves it behind listeners added
  // since, so they run before the panel closes.
  event.Remove(close);
  if (closes) event.Add(close);
}

WarningPanel& WarningPanel::ShowButton(Handle<Button> button, Callback<> listener, bool closes) {
  if (!button) return *this;
  button->Self().SetOn(true);
  button->Clicked.Add(std::move(listener));
  // A call without closes leaves the closing of an earlier call in place, whereas OnFadeClick
  // takes it out.
  if (closes) CloseOn(button->Clicked, true);
  return *this;
}

WarningPanel& WarningPanel::OnAccept(Callback<> on_accept, bool close_on_accept) {
  return ShowButton(accept_button, std::move(on_accept), close_on_accept);
}

WarningPanel& WarningPanel::OnCancel(Callback<> on_cancel, bool cloase_on_cancel) {
  return ShowButton(cancel_button, std::move(on_cancel), cloase_on_cancel);
}

WarningPanel& WarningPanel::OnFadeClick(Callback<> on_fade_click, bool close_on_click) {
  click_on_fade.Add(std::move(on_fade_click));
  CloseOn(click_on_fade, close_on_click);
  return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  // The exchange sets the flag and tells whether it was set before, so a second call starts no
  // second routine.
  if (!process_indicator || std::exchange(endless_process_enabled, true)) return *this;
  process_indicator->Self().SetOn(true);
  if (with_rotation) process_indicator->Self().Add<EndlessRotation>();
  if (Self().IsActive()) Run(EndlessIndicatorAction());
  return *this;
}

// Fills in one second and empties in the next, mirrored meanwhile so that it seems to keep going round.
Routine WarningPanel::EndlessIndicatorAction() {
  while (true) {
    // The phase runs from 0 up to 2. At 0.25 the amount is 1 - 0.75 = 0.25, not mirrored; at 1.5
    // it is 1 - 0.5 = 0.5, mirrored and on its way down.
    const float phase = std::fmod(Frame::Now(Clock::Real), 2.f);
    process_indicator->SetAmount(1 - std::abs(1 - phase));
    process_indicator->Self().SetScale({phase < 1 ? 1 : -1, 1});
    co_await Wait::NextFrame();
  }
}

void WarningPanel::StopEndlessProgress() {
  if (!std::exchange(endless_process_enabled, false)) return;
  StopRoutines();
  Object& indicator = *process_indicator;
  if (const Handle<EndlessRotation> rotation = indicator.Find<EndlessRotation>()) {
    rotation->SetEnabled(false);
    rotation->Destroy();
  }
  // The routine may have stopped while mirrored, and the rotation at any angle, so both are put
  // back.
  indicator.SetScale(1);
  indicator.SetLocalTurn(0);
}

void WarningPanel::SetProgress(float percent) {
  Utils::Attempt("Warning Panel progress", [&] {
    // The endless routine sets the amount on each frame and would overwrite this one.
    StopEndlessProgress();
    process_indicator->Self().SetOn(true);
    process_indicator->SetAmount(percent);
  });
}

void WarningPanel::HideProgressIndicator() {
  if (!process_indicator) return;
  StopEndlessProgress();
  process_indicator->Self().SetOn(false);
}

WarningPanel& WarningPanel::HideMessage(float delay) {
  // Just sets the timer that OnUpdate counts down; a later call replaces the delay.
  close_delay = delay;
  return *this;
}

void WarningPanel::OnUpdate() {
  if (close_delay <= kTimerOff) return;
  // With a delay of 1 and frames of 0.25 s, the fifth update brings the timer to -0.25 and the
  // sixth closes the panel. Further calls while it stays below 0 are stopped by `disposed`.
  if (close_delay < 0) HideMessage();
  close_delay -= Frame::Delta(Clock::Real);
}

void WarningPanel::HideMessage() {
  // A button, a click beside the box and the timer can all ask for closing, and the first one
  // counts.
  if (std::exchange(disposed, true)) return;
  // A newer panel may be the agent by now, and must remain so.
  if (IsAgent()) SetAgent({});
  // An empty panel removes just this component and leaves the object it sits on.
  if (!panel) return Destroy();
  if (animator) animator->SetTrigger("Hide");
  // The delay leaves time for the hiding animation, and real time keeps it going while game time
  // stands still.
  DelayedCallHandler::Invoke({*this, &WarningPanel::Remove}, kClosingSeconds, Clock::Real, true);
}

void WarningPanel::Remove() {
  // The panel holds its place in the stack until its closing has ended.
  OrderedViewsManager::RemoveView(*this);
  Self().Destroy();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  if (!visible) return Self().SetOn(false);
  // A panel that is closing must not become the agent again.
  if (disposed) return;
  SetAgent(*this);
  if (Self().IsOn()) return;
  Self().SetOn(true);
  if (animator) animator->SetTrigger("Show");
  // An object that is off runs no routine, so the indicator has to be started again.
  if (endless_process_enabled) Run(EndlessIndicatorAction());
}

void WarningPanel::ListFields(Fields& fields) {
  fields.Optional("animator", animator);
  fields.Required("panel", panel);
  fields.Required("tigle_text", tigle_text);
  fields.Required("warning_text", warning_text);
  fields.Required("toggle", toggle);
  fields.Required("toggle_text", toggle_text);
  fields.Required("image", image);
  fields.Optional("process_indicator", process_indicator);
  fields.Required("accept_button", accept_button);
  fields.Required("cancel_button", cancel_button);
}

}  // namespace Mirel
