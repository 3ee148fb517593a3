#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "framework/core/base/safe_event.h"
#include "framework/core/settings/language.h"
#include "framework/localization/localization_text.h"

namespace Mirel::Localization {
class LocalizationStorage;
}

// The current language, with its voice clips and its text table.
namespace Mirel::LocalizationManager {

inline constexpr std::string_view log_prefix = "LocalizationManager: ";

// With Language::None as the target, the storage detects the language.
void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage_handler, Languages::Language target);

Languages::Language GetLanguage();
// Only after Initialize.
void SetLanguage(Languages::Language lang);
SafeEvent<Languages::Language>& OnLanguageLoaded();

// A clip of the current language, or else a language-free one, in any letter case. A missing one is logged, and null.
SoundRef GetSound(std::string_view name);

// `defValue` if the table has no such key, or there is no table.
std::string GetString(std::string_view key, std::string_view defValue = LocalizationText::empty);

// Starts to load a text table. The one in use stays until another has loaded.
void InitLanguageText(Languages::Language lang);
void ResultLoadTextHandler(std::optional<LocalizationText> result, Languages::Language lang);

}  // namespace Mirel::LocalizationManager
