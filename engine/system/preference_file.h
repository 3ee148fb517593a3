#pragma once

#include <filesystem>
#include <string>

#include "engine/system/preference_rules.h"

// preferences.json, and beside it a copy of the last good one to fall back on. Both carry a check value over their
// contents, so that damage which still parses is found too.
class PreferenceFile {
 public:
  PreferenceFile(const std::filesystem::path& folder, PreferenceRules rules);

  // A damaged file is set aside and mended from the copy. Without a file the player starts afresh.
  PreferenceValues Load() const;
  // Logs a failure and returns false; the old file then stands.
  bool Save(const PreferenceValues& values) const;

  // As the file holds them, without the check value.
  static std::string ToJson(const PreferenceValues& values);

 private:
  std::filesystem::path _file;
  std::filesystem::path _copy;
  PreferenceRules _rules;
};
