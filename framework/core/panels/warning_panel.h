#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/draw/picture.h"
#include "framework/core/services/agent_object.h"
#include "framework/core/views/ordered_views_manager.h"

class Animator;
class Button;
class Image;
class Label;
class Toggle;

namespace Mirel {

// A modal message box on the service canvas. Each step switches on the element that it uses; without the template the
// panel is empty, and the steps do nothing. The fields are those of the template "WarningPanel".
//
//   WarningPanel::Show("Really?", false, true).OnAccept({*this, &Menu::Leave}, true).OnCancel({}, true);
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView {
 public:
  // Each makes a new panel. Only one beneath the screen fade can be in the ordered view stack.
  static WarningPanel& Show(bool layer_above_fade, bool isOrderedView);
  static WarningPanel& Show(std::string message, bool layer_above_fade, bool isOrderedView);
  static WarningPanel& ShowUpdateApplication();
  static WarningPanel& ShowNoConnection(bool layer_above_fade, bool isOrderedView);

  WarningPanel& SetTitle(std::string message);
  WarningPanel& SetMessage(std::string message);
  // An empty text removes the toggle. `on_toggle` is not called for the first state.
  WarningPanel& SetToggle(std::string toggle_message, Callback<bool> on_toggle, bool def_value);
  std::optional<bool> TryGetToggleValue() const;
  // A click on the image is one on the accept button.
  WarningPanel& SetImage(PictureRef sprite, bool isBlinking);
  WarningPanel& SetEndlessImageBlinking();

  // Any listener may be empty.
  WarningPanel& OnAccept(Callback<> on_accept, bool close_on_accept);
  WarningPanel& OnCancel(Callback<> on_cancel, bool cloase_on_cancel);
  // For a click on the dimmed surroundings; the last call decides whether that closes the panel.
  WarningPanel& OnFadeClick(Callback<> on_fade_click, bool close_on_click);

  WarningPanel& SetEndlessProgress(bool with_rotation);
  // From 0 to 1.
  void SetProgress(float percent);
  void HideProgressIndicator();

  // Closes it now, or after `delay` seconds of real time.
  void HideMessage();
  WarningPanel& HideMessage(float delay);

  void OnVisibilityChanged(bool visible) override;
  void ListFields(Fields& fields) override;

 private:
  static constexpr float kTimerOff = -10;

  void OnCreate() override;
  void OnUpdate() override;

  WarningPanel& ShowText(Handle<Label> label, std::string text);
  WarningPanel& ShowButton(Handle<Button> button, Callback<> listener, bool closes);
  // Puts the closing last among an event's listeners, or takes it out.
  void CloseOn(Event<>& event, bool closes);
  void ClickAccept();
  void OnAcceptUpdate();
  Routine EndlessIndicatorAction();
  void StopEndlessProgress();
  void Remove();

  Handle<Animator> animator;
  Handle<Object> panel;
  Handle<Label> tigle_text;
  Handle<Label> warning_text;
  Handle<Toggle> toggle;
  Handle<Label> toggle_text;
  Handle<Image> image;
  Handle<Image> process_indicator;
  Handle<Button> accept_button;
  Handle<Button> cancel_button;

  Event<> click_on_fade;
  bool endless_process_enabled = false;
  float close_delay = kTimerOff;
  bool disposed = false;
};

}  // namespace Mirel
