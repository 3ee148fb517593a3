#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/settings/language.h"

// Which languages the game offers, and which of them the player gets.
namespace Mirel::Languages {

inline constexpr std::string_view settings_lang_pref = "CurrentLanguage";

const std::vector<Language>& available_languages();
bool IsAvailable(Language lang);
// Its place among the languages whose texts ship with the game, or -1.
int IndexOfLocalStorage(Language lang);

Language GetLanguage();
void SetLanguage(Language lang);
void SaveSetting(Language lang);

// What the others fall back on: English, unless the game does not offer it.
Language GetMainLanguage();
std::string GetOSLanguage();
// English for a device language that has no member.
Language GetSystemLanguage();
// The stored choice, or else the device's language; with `checkAvailable`, the closest to that which the game offers.
Language DetectLanguage(bool checkAvailable);

}  // namespace Mirel::Languages
