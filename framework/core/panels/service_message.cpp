/*
 * Shows one reusable line of text through a shared agent, which is switched on and off between
 * messages. Show readies the line, starts a timer if there is a duration, and returns it for
 * further calls.
 */
#include "framework/core/panels/service_message.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace Mirel {
namespace {

constexpr std::string_view prefab_path = "ServiceMessage";

}  // namespace

ServiceMessage& ServiceMessage::Show(std::string message, float duration) {
  CheckUIAgent(prefab_path, false);
  ServiceMessage& line = CheckAgent();
  line.Self().SetOn(true);
  // Before HideDelay, so that the new timer is not stopped along with the old.
  line.KillTweens();
  if (duration > 0) line.HideDelay(duration);
  return line.SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
  // Hiding must not create a line.
  if (!agent()) return;
  delay > 0 ? agent()->HideDelay(delay) : agent()->HideMessage();
}

ServiceMessage& ServiceMessage::SetPosition(Align anchor) {
  if (!_message) return *this;
  UiRect& rect = Self().Get<UiRect>();
  // Anchor and pivot get the same share, so for a top right anchor the line's own top right corner
  // sits on its parent's.
  rect.SetAnchor(ShareOf(anchor));
  rect.SetPivot(ShareOf(anchor));
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(Align anchor) {
  if (_message) _message->SetAlignment(anchor);
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
  if (_message) _message->SetText(std::move(text));
  return *this;
}

void ServiceMessage::HideMessage() {
  // An empty one sits on the service container, which must stay on.
  if (_message) Self().SetOn(false);
}

void ServiceMessage::HideDelay(float delay) {
  After(delay, Clock::Game, [this] { HideMessage(); });
}

void ServiceMessage::ListFields(Fields& fields) { fields.Required("message", _message); }

}  // namespace Mirel
