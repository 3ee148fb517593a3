#include "framework/core/keys/quit_menu.h"

#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "framework/core/keys/key_listener.h"
#include "framework/core/panels/warning_panel.h"
#include "framework/localization/localization_manager.h"

namespace Mirel {

void QuitMenu::OnSwitchedOn() { KeyListener::AddKey(Key::Escape, {*this, &QuitMenu::OnKey}); }

void QuitMenu::OnSwitchedOff() { KeyListener::RemoveListener({*this, &QuitMenu::OnKey}); }

void QuitMenu::OnKey(Key key) {
  if (key == Key::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  if (_panel) return _panel->HideMessage();
  _panel = WarningPanel::Show(LocalizationManager::GetString(_localizationKey, _defaultMessage), false, true);
  // The panel owns the listener, since it can outlive this menu's scene.
  _panel->OnAccept({*_panel, &Application::Quit}, false).OnCancel({}, true).OnFadeClick({}, true);
}

void QuitMenu::HideDialogue() {
  if (_panel) _panel->HideMessage();
  _panel = {};
}

void QuitMenu::ListFields(Fields& fields) {
  fields.Optional("localizationKey", _localizationKey);
  fields.Optional("defaultMessage", _defaultMessage);
}

Action QuitMenu::Command(std::string_view name) {
  if (name == "ShowQuitDialogue") return [this] { ShowQuitDialogue(); };
  if (name == "HideDialogue") return [this] { HideDialogue(); };
  return {};
}

}  // namespace Mirel
