#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// preferences.json, and beside it a copy of the last good one to fall back on.
class PreferenceFile {
 public:
  explicit PreferenceFile(const std::filesystem::path& folder);

  // A damaged file is set aside and mended from the copy. Without a file the player starts afresh.
  PreferenceValues Load() const;
  // Logs a failure and returns false; the old file then stands.
  bool Save(const PreferenceValues& values) const;

  static std::string ToJson(const PreferenceValues& values);

 private:
  void SetAside() const;

  std::filesystem::path _file;
  std::filesystem::path _copy;
};
