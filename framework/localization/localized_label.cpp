/*
 * Puts translated text into a Label when the component is switched on, and again whenever a
 * language is announced. Refresh ignores the language it is given, because Translate asks
 * LocalizationManager.
 */
#include "framework/localization/localized_label.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "framework/localization/localization_manager.h"

namespace Mirel::Localization {

void LocalizedLabel::OnSwitchedOn() {
  // Announcements made while it was switched off were not heard, so the text is brought up to date
  // first.
  Refresh(LocalizationManager::GetLanguage());
  LocalizationManager::OnLanguageLoaded().Add(*this, &LocalizedLabel::Refresh);
}

void LocalizedLabel::OnSwitchedOff() {
  LocalizationManager::OnLanguageLoaded().Remove(*this, &LocalizedLabel::Refresh);
}

void LocalizedLabel::Refresh(Languages::Language) {
  Label& label = Self().Get<Label>();
  label.SetText(Translate(label));
}

void LanguageText::ListFields(Fields& fields) { fields.Optional("alias", _alias); }

std::string LanguageText::Translate(const Label&) { return LocalizationManager::GetString(EnumName(_alias)); }

void LanguageTextKey::ListFields(Fields& fields) {
  fields.Required("text_key", _textKey);
  fields.Optional("defaultValue", _defaultValue);
}

std::string LanguageTextKey::Translate(const Label& label) {
  // Taken before the first SetText replaces it; later the label holds a translation, which must
  // not become the default.
  if (_defaultValue.empty()) _defaultValue = label.Text();
  return LocalizationManager::GetString(_textKey, _defaultValue);
}

}  // namespace Mirel::Localization
