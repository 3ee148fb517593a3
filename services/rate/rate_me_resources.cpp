/*
 * Builds one table of the dialog's texts and voices by language, from a text resource and a folder
 * of sounds, and answers for the current language out of it. A language without an entry borrows
 * that of a related one or of English.
 */
#include <map>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/runtime.h"
#include "framework/localization/languages.h"
#include "services/rate/rate_me_module.h"

namespace RateMePlugin::RateMeModule {
namespace {

using Mirel::Languages::Language;

struct LocalisedData {
  SoundRef audio;
  std::string txt;
};

struct Translations {
  Translations() {
    ReadTexts();
    ReadClips();
  }

  // Each line is a language, a colon and the text.
  void ReadTexts() {
    std::string table = Resources::LoadText("RateMeModuleRes/RateMeText").value_or("");
    // Makes every kind of line end split alike. The empty lines this leaves have no colon and are
    // skipped.
    std::ranges::replace(table, '\r', '\n');
    for (const std::string& line : Text::Split(table, '\n')) {
      // Only the first colon divides, so the text may hold more of them. Without one, the whole
      // line is tried as a language, and the test below rejects it.
      const std::size_t colon = line.find(':');
      const std::optional<Language> language = EnumNamed<Language>(line.substr(0, colon));
      if (language && colon != line.npos) entries[*language].txt = line.substr(colon + 1);
    }
  }

  void ReadClips() {
    for (const SoundRef& clip : Resources::LoadSounds("RateMeModuleRes")) {
      const std::vector<std::string> parts = Text::Split(clip->Name(), '_');
      // The language is the second part, as in "rateme_English"; further parts are ignored.
      if (parts.size() < 2 || parts[0] != "rateme") continue;
      if (const std::optional<Language> language = EnumNamed<Language>(parts[1])) entries[*language].audio = clip;
    }
  }

  LocalisedData Of(Language language) const {
    if (entries.contains(language)) return entries.at(language);
    // The chain is finite: Ukrainian tries Russian, Russian tries English, and English without an
    // entry gives an empty record.
    if (language == Language::Ukrainian || language == Language::Belarusian) return Of(Language::Russian);
    return language == Language::English ? LocalisedData{} : Of(Language::English);
  }

  std::map<Language, LocalisedData> entries;
};

LocalisedData DataOf(Language language) { return Runtime::State<Translations>().Of(language); }

}  // namespace

std::string GetLocalisedText() { return DataOf(Mirel::Languages::GetLanguage()).txt; }

SoundRef GetLocalisedAudio() {
  // An entry with a text but no clip ends the search in `Of` with a null sound, so English is
  // asked for separately.
  const SoundRef own = DataOf(Mirel::Languages::GetLanguage()).audio;
  return own ? own : DataOf(Language::English).audio;
}

}  // namespace RateMePlugin::RateMeModule
