#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/touch/input.h"

namespace Mirel {

class WarningPanel;

// The back key asks whether to quit, and a second press closes the question.
// Fields: `localizationKey`, `defaultMessage`. Commands: ShowQuitDialogue, HideDialogue.
class QuitMenu : public Component {
 public:
  void ShowQuitDialogue();
  void HideDialogue();

  void ListFields(Fields& fields) override;
  Action Command(std::string_view name) override;

 private:
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  void OnKey(Key key);

  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  Handle<WarningPanel> panel;
};

}  // namespace Mirel
