#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/preference_rules.h"

// preferences.json, and beside it a copy of the last good one to fall back on. Both carry a check value over their
// contents, so that damage which still parses is found too.
class PreferenceFile {
 public:
  PreferenceFile(const std::filesystem::path& folder, PreferenceRules rules);

  // A damaged or missing file is set aside and mended from the copy. When neither passes its check, what can be read
  // of the one that holds more is used. Without either file, the same goes for the latest of each set aside, and
  // without those the player starts afresh.
  PreferenceValues Load() const;
  // Logs a failure and returns false; the old file then stands.
  bool Save(const PreferenceValues& values) const;

  // As the file holds them, without the check value.
  static std::string ToJson(const PreferenceValues& values);

 private:
  PreferenceValues Recover(const std::vector<std::string>& fileFaults,
                           const std::vector<std::string>& copyFaults) const;
  PreferenceValues RecoverSetAside() const;
  // Sets the file aside, if it is there, and says why.
  static void Warn(const std::filesystem::path& file, const std::vector<std::string>& faults, std::string_view instead);

  std::filesystem::path _file;
  std::filesystem::path _copy;
  PreferenceRules _rules;
  // The failure last logged of each, until a save succeeds. Saves come one at a time, from the writer.
  mutable std::string _fileFailure;
  mutable std::string _copyFailure;
};
