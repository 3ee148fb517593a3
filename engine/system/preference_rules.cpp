/*
 * Judges a text by its size and a number by its key's range.
 */
#include "engine/system/preference_rules.h"

bool PreferenceRules::Allow(std::string_view key, const PreferenceValue& value) const {
  if (const std::string* text = std::get_if<std::string>(&value)) return text->size() <= kLongestText;
  const auto whole = _wholes.find(key);
  if (whole == _wholes.end()) return true;
  // Null for a float, which a range thus refuses.
  const int* number = std::get_if<int>(&value);
  return number && *number >= whole->second.first && *number <= whole->second.second;
}
