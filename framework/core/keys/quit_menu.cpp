/*
 * Asks about quitting when the back key goes down, and listens for it only while the menu is
 * switched on.
 */
#include "framework/core/keys/quit_menu.h"

#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "framework/core/keys/key_listener.h"
#include "framework/core/panels/warning_panel.h"
#include "framework/localization/localization_manager.h"

namespace Mirel {

void QuitMenu::OnSwitchedOn() { KeyListener::AddKey(Key::Escape, {*this, &QuitMenu::OnKey}); }

void QuitMenu::OnSwitchedOff() { KeyListener::RemoveListener({*this, &QuitMenu::OnKey}); }

// All watched keys arrive here, not just the one passed to AddKey.
void QuitMenu::OnKey(Key key) {
  if (key == Key::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  // The handle is kept, so a press while the panel plays its closing lands here again and
  // HideMessage ignores it.
  if (panel) return panel->HideMessage();
  panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true);
  // The panel owns the listener, since it can outlive this menu's scene.
  panel->OnAccept({*panel, &Application::Quit}, false).OnCancel({}, true).OnFadeClick({}, true);
}

void QuitMenu::HideDialogue() {
  if (panel) panel->HideMessage();
  panel = {};
}

void QuitMenu::ListFields(Fields& fields) {
  fields.Optional("localizationKey", localizationKey);
  fields.Optional("defaultMessage", defaultMessage);
}

Action QuitMenu::Command(std::string_view name) {
  if (name == "ShowQuitDialogue") return [this] { ShowQuitDialogue(); };
  if (name == "HideDialogue") return [this] { HideDialogue(); };
  return {};
}

}  // namespace Mirel
