/*
 * Declares the clip storage that is backed by two resource folders, and a free function to call at
 * start-up. Both folder constants end in a slash, so a clip's name can follow directly.
 */
#pragma once

#include "framework/localization/localization_storage.h"

namespace Mirel::Localization {

// Takes the clips from the resources.
class LocalizationResources : public LocalizationStorage {
 public:
  static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
  static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

  LocalizationResources();

  void InitLanguage() override;
  void InitLanguage(Languages::Language required_lang) override;

 private:
  void InitLanguageSounds(Languages::Language lang);
};

// The start-up hook.
void InitLocalization();

}  // namespace Mirel::Localization
