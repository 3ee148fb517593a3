#pragma once

#include <string>
#include <string_view>

// What is kept between runs: preferences.json in the data folder. A key of another type reads as missing,
// except that an integer also serves as a float.
namespace Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
// A text longer than PreferenceRules::kLongestText is refused with a warning.
void SetText(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

// Writes the file if anything has changed. A failure is logged, and the old file stands.
void Save();
// The same on another thread, so that no frame waits for the disk. The file is written at once, or right after the
// write that is under way; Save and quitting wait for it.
void StartSave();
// Returns when what StartSave was asked for is on the disk.
void AwaitSave();

// Everything, as one JSON object.
std::string ToJson();

}  // namespace Preferences
