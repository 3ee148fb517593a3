/*
 * Ties a toggle to one language: switching it on sets the language, and each loaded language sets
 * the toggle again.
 */
#include "framework/localization/lang_toggle.h"

#include "engine/content/fields.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace Mirel::Localization {

void LangToggle::ListFields(Fields& fields) {
  ToggleButton::ListFields(fields);
  fields.Required("lang", _lang);
}

void LangToggle::OnCreate() {
  // Returning before the base OnCreate leaves the base set-up undone for a language that is not
  // offered.
  if (!Languages::IsAvailable(_lang)) return Self().SetOn(false);
  ToggleButton::OnCreate();
}

void LangToggle::OnStart() {
  Reflect(Languages::GetLanguage());
  LocalizationManager::OnLanguageLoaded().Add(*this, &LangToggle::Reflect);
}

void LangToggle::OnValueChanged(bool param) {
  // Value changes that arrive before the first switch-on must not set the language.
  if (!_initialized) return;
  if (param) Languages::SetLanguage(_lang);
  // One language is always chosen, so a tap on the current one leaves it on.
  Reflect(Languages::GetLanguage());
}

void LangToggle::Reflect(Languages::Language current) { toggle->SetOnQuietly(current == _lang); }

}  // namespace Mirel::Localization
