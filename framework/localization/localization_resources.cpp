/*
 * Fills the storage with sounds from the resources and starts the localisation with it.
 * Language-free sounds are loaded once and outlive language changes, while a language's own sounds
 * are replaced as a whole.
 */
#include "framework/localization/localization_resources.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "framework/core/base/development_build.h"
#include "framework/core/settings/awake_static.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace Mirel::Localization {

LocalizationResources::LocalizationResources() {
  for (const SoundRef& clip : Resources::LoadSounds(nonlanguage_path)) AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() { InitLanguageSounds(Languages::DetectLanguage(true)); }

// Asking for the loaded language does nothing, and one that is not offered is logged and leaves
// the current one in place.
void LocalizationResources::InitLanguage(Languages::Language required_lang) {
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) {
    InitLanguageSounds(required_lang);
  } else {
    Log::Error("{}Language are not available for project {}", LocalizationManager::log_prefix, EnumName(required_lang));
  }
}

void LocalizationResources::InitLanguageSounds(Languages::Language lang) {
  // Cleared first, so that no clip of the last language remains where the new one has none.
  // SetReadyLanguage comes last, when the new clips are in place.
  language_sounds.clear();
  const std::string folder = fmt::format("{}{}/", multilanguage_path, EnumName(lang));
  if (kDevelopmentBuild) {
    Log::Info("{}Initialization localization resources for {}", LocalizationManager::log_prefix, EnumName(lang));
  }
  for (const SoundRef& clip : Resources::LoadSounds(folder)) AddSound(clip, language_sounds);
  SetReadyLanguage(lang, true);
}

void InitLocalization() {
  AwakeStatic::Done();
  // None as the target makes Initialize call the InitLanguage without arguments, which detects the
  // language.
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::None);
}

}  // namespace Mirel::Localization
