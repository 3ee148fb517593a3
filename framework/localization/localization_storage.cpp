/*
 * Keeps two tables of clips and makes a language current. AddSound and FindSound both pass the
 * name through Text::Lower, so look-ups ignore case as long as the tables are filled through
 * AddSound. SetReadyLanguage is the last step of loading, once the language's clips are in place.
 */
#include "framework/localization/localization_storage.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace Mirel::Localization {
namespace {

SoundRef FindSound(const std::map<std::string, SoundRef>& sounds, std::string_view name) {
  const auto found = sounds.find(Text::Lower(name));
  return found == sounds.end() ? nullptr : found->second;
}

}  // namespace

Languages::Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang == Languages::Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

SoundRef LocalizationStorage::TryGetSoundLang(std::string_view name) const { return FindSound(language_sounds, name); }

SoundRef LocalizationStorage::TryGetSoundNonLang(std::string_view name) const {
  return FindSound(nonlanguage_sounds, name);
}

void LocalizationStorage::AddSound(const SoundRef& clip, Sounds& dictionary) {
  // emplace leaves an existing entry alone: of "Hello" and "hello", the first clip added stays and
  // the second is only logged.
  if (dictionary.emplace(Text::Lower(clip->Name()), clip).second) return;
  Utils::LogException(std::invalid_argument("another clip has the same name"),
                      fmt::format("{}Can't add sound [{}]", LocalizationManager::log_prefix, clip->Name()));
}

void LocalizationStorage::SetReadyLanguage(Languages::Language lang, bool save) {
  // Listeners hear of the language last, so GetLoadedLang already answers with it while they
  // refresh.
  loaded_lang = lang;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  LocalizationManager::OnLanguageLoaded().Invoke(lang);
}

}  // namespace Mirel::Localization
