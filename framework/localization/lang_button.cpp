/*
 * Sorts the configured flags by language once, then follows the language in use. Switching on
 * draws the current language and subscribes SetSprite to the loaded event, and switching off ends
 * that subscription. Flag and name are set separately, so a missing flag does not stop the name.
 */
#include "framework/localization/lang_button.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/base/utils.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace Mirel::Localization {
namespace {

using Languages::Language;

// A language that is not in this table, such as English, gets "Language: " and its enum name from
// GetLangText.
constexpr std::pair<Language, std::string_view> kNativeNames[] = {
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Hindi, "भाषा हिंदी"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
};

}  // namespace

void LangButton::SetSprite(Language lang) {
  // Without a flag the Image keeps the picture it had, while the name below still changes.
  if (PictureRef flag = GetLangSprite(lang)) Self().Get<Image>().Show(std::move(flag));
  if (_languageText) _languageText->SetText(GetLangText(lang));
}

PictureRef LangButton::GetLangSprite(Language lang) const {
  if (const auto found = _langIcons.find(lang); found != _langIcons.end()) return found->second;
  Log::Error("No language icon for {}", EnumName(lang));
  return nullptr;
}

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [language, name] : kNativeNames) {
    if (language == lang) return std::string(name);
  }
  return "Language: " + EnumName(lang);
}

void LangButton::ListFields(Fields& fields) {
  fields.Required("lang_array", _langArray);
  fields.Optional("parentSettings", _parentSettings);
  fields.Optional("language_text", _languageText);
}

void LangButton::OnCreate() {
  for (const PictureRef& flag : _langArray) {
    if (!flag) continue;
    // A picture's name has to match a Language member; others are logged and left out. If two
    // pictures match the same language, the later one in the list wins.
    const Language lang = Utils::ToEnum(flag->Name(), Language::None);
    if (lang == Language::None) {
      Log::Info("LangButton: Key are not language {}", flag->Name());
    } else {
      _langIcons[lang] = flag;
    }
  }
  // With one language or none there is nothing to choose, so the settings object is switched off.
  if (_parentSettings && Languages::available_languages().size() <= 1) _parentSettings->SetOn(false);
}

void LangButton::OnSwitchedOn() {
  // Draws at once, because a language loaded while the button was off did not reach it.
  SetSprite(LocalizationManager::GetLanguage());
  LocalizationManager::OnLanguageLoaded().Add(*this, &LangButton::SetSprite);
}

void LangButton::OnSwitchedOff() { LocalizationManager::OnLanguageLoaded().Remove(*this, &LangButton::SetSprite); }

}  // namespace Mirel::Localization
