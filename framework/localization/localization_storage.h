#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "framework/core/settings/language.h"

namespace Mirel::Localization {

// Holds the language-free clips and those of one language. A subclass knows where they come from.
class LocalizationStorage {
 public:
  virtual ~LocalizationStorage() = default;

  // The first detects the language; the second refuses one that the game does not offer.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Languages::Language required_lang) = 0;

  // The detected language while none is loaded.
  virtual Languages::Language GetLoadedLang() const;

  // Null if there is no such clip.
  virtual SoundRef TryGetSoundLang(std::string_view name) const;
  virtual SoundRef TryGetSoundNonLang(std::string_view name) const;
  bool HasNonLanguageSounds() const { return !nonlanguage_sounds.empty(); }

 protected:
  // By name in lower case.
  using Sounds = std::map<std::string, SoundRef>;

  static void AddSound(const SoundRef& clip, Sounds& dictionary);
  // Starts the language's text table, and announces the language.
  void SetReadyLanguage(Languages::Language lang, bool save);

  Sounds language_sounds;
  Sounds nonlanguage_sounds;
  Languages::Language loaded_lang = Languages::Language::None;
};

}  // namespace Mirel::Localization
