/*
 * Chooses the player's language from the stored setting, the device and the list in MirelSettings,
 * which DetectLanguage tries in that order. The current language itself is held by
 * LocalizationManager, to which GetLanguage and SetLanguage pass on. SetLanguage stores nothing
 * here; SaveSetting writes the choice that a later detection reads.
 */
#include "framework/localization/languages.h"

#include "engine/base/log.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "framework/core/base/development_build.h"
#include "framework/core/base/utils.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/localization/localization_manager.h"

namespace Mirel::Languages {
namespace {

Language StoredChoice() {
  const int number = Utils::StoredInt(settings_lang_pref);
  const auto stored = static_cast<Language>(number);
  // An empty name marks a number that has no Language member. The setting is then removed, so that
  // the next detection does not meet it again.
  if (!EnumName(stored).empty()) return stored;
  Log::Warning("Languages: the stored language {} is unknown", number);
  Preferences::Remove(settings_lang_pref);
  return Language::None;
}

// One that most of its speakers also understand.
Language Related(Language lang) {
  switch (lang) {
    case Language::Belarusian:
    case Language::Ukrainian:
      return Language::Russian;
    case Language::Catalan:
      return Language::Spanish;
    default:
      return lang;
  }
}

}  // namespace

const std::vector<Language>& available_languages() { return MirelSettings::settings().available_languages; }

bool IsAvailable(Language lang) { return std::ranges::count(available_languages(), lang) > 0; }

int IndexOfLocalStorage(Language lang) {
  const std::vector<Language>& local = MirelSettings::settings().localized_local_storage;
  const auto found = std::ranges::find(local, lang);
  // None gives -1 even if the list should contain it.
  return lang == Language::None || found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

Language GetLanguage() { return LocalizationManager::GetLanguage(); }

void SetLanguage(Language lang) {
  if (kDevelopmentBuild) Log::Info("Languages: SetLanguage to {}", EnumName(lang));
  LocalizationManager::SetLanguage(lang);
}

void SaveSetting(Language lang) {
  // The enum's number is what is stored, so renumbering the members would change the meaning of
  // saved choices.
  Preferences::SetInt(settings_lang_pref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

Language GetMainLanguage() {
  // The test for an empty list comes first and keeps front() from being called on it.
  return available_languages().empty() || IsAvailable(Language::English) ? Language::English
                                                                         : available_languages().front();
}

std::string GetOSLanguage() { return Application::DeviceLanguage(); }

Language GetSystemLanguage() {
  if (kDevelopmentBuild) Log::Info("Device language is {}", GetOSLanguage());
  return Utils::ToEnum(GetOSLanguage(), Language::English);
}

Language DetectLanguage(bool checkAvailable) {
  // A stored choice wins without a check against the offered languages, whatever `checkAvailable`
  // says.
  if (const Language stored = StoredChoice(); stored != Language::None) return stored;
  const Language device = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(device)) return device;
  // With French and German offered, in that order, a Ukrainian or a Dutch device gets French, the
  // first. If Russian is offered too, the Ukrainian one gets Russian.
  return IsAvailable(Related(device)) ? Related(device) : GetMainLanguage();
}

}  // namespace Mirel::Languages
