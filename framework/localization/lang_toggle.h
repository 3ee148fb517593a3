#pragma once

#include "framework/core/controls/toggle_button.h"
#include "framework/core/settings/language.h"

namespace Mirel::Localization {

// One choice in a list of languages: it is on while its language is the current one, and hides itself if the game
// does not offer that language. Fields: `lang`, and those of ToggleButton.
class LangToggle : public ToggleButton {
 public:
  Languages::Language lang() const { return _lang; }

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnSwitchedOn() override { _initialized = true; }
  void OnStart() override;
  void OnValueChanged(bool param) override;

  void Reflect(Languages::Language current);

  Languages::Language _lang = Languages::Language::None;
  bool _initialized = false;
};

}  // namespace Mirel::Localization
