#pragma once

#include <string>

#include "engine/ui/align.h"
#include "framework/core/services/agent_object.h"

class Label;

namespace Mirel {

// One line of text above everything. Without its template it is empty and shows nothing. Fields: `message`.
class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  // Times are in game time. A duration that is not above 0 lasts until Hide.
  static ServiceMessage& Show(std::string message, float duration);
  static void Hide(float delay);

  ServiceMessage& SetPosition(Align anchor);
  ServiceMessage& SetAlligment(Align anchor);
  ServiceMessage& SetMessage(std::string text);
  void HideMessage();

  void ListFields(Fields& fields) override;

 private:
  void HideDelay(float delay);

  Handle<Label> _message;
};

}  // namespace Mirel
