/*
 * Holds the language storage and the text table, and takes in tables as their loads end.
 * Initialize has to come first: until then GetLanguage only detects, SetLanguage throws, and
 * GetSound logs an error and returns null. InitLanguageText starts a load whose result arrives in
 * ResultLoadTextHandler, and `wantedText` links the two, deciding whether a finished table is
 * still taken.
 */
#include "framework/localization/localization_manager.h"

#include "engine/base/log.h"
#include "engine/runtime.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/localization/localization_storage.h"

namespace Mirel::LocalizationManager {
namespace {

using Languages::Language;

constexpr std::string_view earlyTryMessage =
    "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
    "scene.";

struct LocalizationState {
  std::unique_ptr<Localization::LocalizationStorage> storage;
  std::optional<LocalizationText> localization_text;
  // The table that was asked for last. Downloads can end in any order, and a late one must not replace it.
  Language wantedText = Language::None;
  SafeEvent<Language> onLanguageLoaded;
};

LocalizationState& State() { return Runtime::State<LocalizationState>(); }

bool UsesTables() { return MirelSettings::settings().locale_text_format != TextFormat::none; }

}  // namespace

void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage_handler, Language target) {
  State().storage = std::move(storage_handler);
  if (target == Language::None) {
    State().storage->InitLanguage();
  } else {
    State().storage->InitLanguage(target);
  }
}

// Before Initialize the answer comes from detection, without a check that the game offers the
// language.
Language GetLanguage() { return State().storage ? State().storage->GetLoadedLang() : Languages::DetectLanguage(false); }

void SetLanguage(Language lang) {
  if (!State().storage) throw std::logic_error("the language cannot be set before the localisation has started");
  State().storage->InitLanguage(lang);
}

SafeEvent<Language>& OnLanguageLoaded() { return State().onLanguageLoaded; }

SoundRef GetSound(std::string_view name) {
  const auto& storage = State().storage;
  if (!storage) {
    Log::Error("{}You try to get the AudioClip [{}] early. {}", log_prefix, name, earlyTryMessage);
    return nullptr;
  }
  // The language's own clip wins over a language-free one of the same name. If both are missing,
  // that is logged only when the storage has language-free sounds at all.
  SoundRef clip = storage->TryGetSoundLang(name);
  if (!clip) clip = storage->TryGetSoundNonLang(name);
  if (!clip && storage->HasNonLanguageSounds()) Log::Error("{}Sound [{}] not found!", log_prefix, name);
  return clip;
}

std::string GetString(std::string_view key, std::string_view defValue) {
  // The table in use goes on answering while another one loads. With the format `none` no table is
  // loaded, so the default comes back without an error line.
  if (const auto& table = State().localization_text) return table->Item(key, defValue);
  if (UsesTables()) Log::Error("{}You try to get the string [{}] early. {}", log_prefix, key, earlyTryMessage);
  return std::string(defValue);
}

void InitLanguageText(Language lang) {
  // Set even if the return below is taken. With French loaded, asking for German and then French
  // again loads nothing new, but makes the late German table unwanted, so it is dropped.
  State().wantedText = lang;
  const auto& table = State().localization_text;
  if (!UsesTables() || (table && table->loaded_lang == lang)) return;
  const MirelSettingsData& settings = MirelSettings::settings();
  std::make_shared<Localization::LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                   &ResultLoadTextHandler, lang)
      ->LoadOnZeroScene();
}

void ResultLoadTextHandler(std::optional<LocalizationText> result, Language lang) {
  const bool wanted = lang == State().wantedText;
  if (!result) {
    // A failed load falls back on the main language. If the main language is the one that failed,
    // this test ends the chain, which would otherwise ask for it again and again.
    if (wanted && lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    Log::Warning("{}Text file for {} not found !", log_prefix, EnumName(lang));
  } else if (wanted) {
    // InitLanguageText compares this mark with the language asked for, to avoid loading the same
    // table twice.
    result->loaded_lang = lang;
    State().localization_text = std::move(result);
  }
}

}  // namespace Mirel::LocalizationManager
