#include "engine/system/preference_file.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// No key of the game starts with "#".
constexpr std::string_view kCheckKey = "#check";
// Far above any real file, and small enough to read at once.
constexpr std::size_t kLargestFile = std::size_t{4} << 20;

struct Reading {
  PreferenceValues values;
  // It carries a check value, and the value matches.
  bool isChecked = false;
  // What is wrong with it; empty for a sound file.
  std::vector<std::string> faults;
};

std::string Dump(const json& object) { return object.dump(2, ' ', false, json::error_handler_t::replace) + "\n"; }

// FNV-1a: damage from a disk or an editor, not from an adversary, is what it has to find.
std::string CheckValueOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char each : text) hash = (hash ^ static_cast<unsigned char>(each)) * 1099511628211u;
  return fmt::format("{:016x}", hash);
}

json ToObject(const PreferenceValues& values) {
  json object = json::object();
  for (const auto& [key, value] : values) {
    // Through its shortest text, a float is written as 0.3 and not as 0.30000001192092896.
    if (const float* number = std::get_if<float>(&value)) {
      object[key] = json::parse(fmt::format("{}", *number)).get<double>();
    } else {
      object[key] = std::visit([](const auto& plain) { return json(plain); }, value);
    }
  }
  return object;
}

std::string WithCheckValue(const PreferenceValues& values) {
  json object = ToObject(values);
  object[kCheckKey] = CheckValueOf(Dump(object));
  return Dump(object);
}

std::optional<PreferenceValue> ToValue(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (value.is_number_float()) {
    if (std::isfinite(static_cast<float>(number))) return static_cast<float>(number);
  } else if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
    return static_cast<int>(number);
  }
  return std::nullopt;
}

// A value as the warning shows it: a text of 50 MB would bury the log.
std::string Shortened(const json& value) {
  constexpr std::size_t kLongest = 40;
  const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

bool CanReplace(const PreferenceValue& value, const PreferenceValue& before) {
  return value.index() == before.index() ||
         (std::holds_alternative<int>(value) && std::holds_alternative<float>(before));
}

// The file as one JSON object with its check value taken out, or what is wrong with it.
struct StoredObject {
  json object;
  std::optional<std::string> checkValue;
  std::string fault;
};

StoredObject ReadObject(const fs::path& file) {
  const std::optional<std::string> text = platform::ReadPlainFile(file, kLargestFile);
  if (!text)
    return {.fault = fmt::format("it is no plain file of at most {} MiB that can be read", kLargestFile >> 20)};
  StoredObject stored{.object = json::parse(*text, nullptr, false)};
  if (!stored.object.is_object()) return {.fault = "it is no JSON object"};
  if (const auto check = stored.object.find(kCheckKey); check != stored.object.end()) {
    stored.checkValue = check->is_string() ? check->get<std::string>() : "";
    stored.object.erase(check);
  }
  return stored;
}

// A file that fails its check, or lacks one where the copy has it, is taken from `lastGood` as a whole. Otherwise
// whatever cannot be read, has changed its type or means nothing to the game is taken from `lastGood`.
Reading Read(const fs::path& file, const Reading& lastGood, const PreferenceRules& rules) {
  const auto [object, checkValue, fault] = ReadObject(file);
  if (!fault.empty()) return {lastGood.values, false, {fault}};
  if (checkValue && *checkValue != CheckValueOf(Dump(object))) {
    return {lastGood.values, false, {"its check value does not match its contents"}};
  }
  // A file of an older game has no check value. Its copy has none either, and holds the same keys.
  if (!checkValue && lastGood.isChecked) return {lastGood.values, false, {"it has no check value"}};

  Reading reading{.isChecked = checkValue.has_value()};
  for (const auto& [key, stored] : object.items()) {
    const std::optional<PreferenceValue> value = ToValue(stored);
    const auto before = lastGood.values.find(key);
    if (value && rules.Allow(key, *value) && (before == lastGood.values.end() || CanReplace(*value, before->second))) {
      reading.values.emplace(key, *value);
      continue;
    }
    reading.faults.push_back(fmt::format("{} is {}", key, Shortened(stored)));
    if (before != lastGood.values.end()) reading.values.insert(*before);
  }
  // Without a check value, a key that has gone may have been damaged away.
  if (reading.isChecked) return reading;
  for (const auto& kept : lastGood.values) {
    if (reading.values.insert(kept).second) reading.faults.push_back(kept.first + " is missing");
  }
  return reading;
}

bool Write(const fs::path& file, const std::string& text, std::string_view failure) {
  try {
    platform::WriteFileSafely(file, text);
    return true;
  } catch (const std::exception& error) {
    Log::Error("{} {}", failure, error.what());
    return false;
  }
}

// A link leaves the file in place until it is mended: a kill in between must not look like a fresh start.
void SetAside(const fs::path& file, const std::vector<std::string>& faults, std::string_view instead) {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
    aside = fs::path(file).replace_extension(fmt::format("damaged-{}.json", number));
  }
  fs::create_hard_link(file, aside, error);
  if (error) fs::rename(file, aside, error);
  // A long list says no more than its start.
  const std::size_t shown = std::min<std::size_t>(faults.size(), 3);
  Log::Warning("{} is damaged ({}{}): it is kept as {}, and {}", file.string(),
               fmt::join(faults.begin(), faults.begin() + static_cast<std::ptrdiff_t>(shown), "; "),
               faults.size() > shown ? "; ..." : "", aside.filename().string(), instead);
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, PreferenceRules rules)
    : _file(folder / "preferences.json"), _copy(folder / "preferences.last-good.json"), _rules(std::move(rules)) {}

PreferenceValues PreferenceFile::Load() const {
  platform::RemoveStaleDrafts(_file);
  platform::RemoveStaleDrafts(_copy);
  std::error_code error;
  if (!fs::exists(fs::symlink_status(_file, error))) return {};
  Reading lastGood;
  if (fs::exists(fs::symlink_status(_copy, error))) {
    lastGood = Read(_copy, {}, _rules);
    if (!lastGood.faults.empty()) SetAside(_copy, lastGood.faults, "preferences.json stands in for it");
  }
  const Reading reading = Read(_file, lastGood, _rules);
  if (!reading.faults.empty()) {
    SetAside(_file, reading.faults, "the last good values are used");
    Save(reading.values);
  } else if (!reading.isChecked || reading.values != lastGood.values || !lastGood.faults.empty()) {
    // An older game's file gains its check value, and a copy that lags behind catches up.
    Save(reading.values);
  }
  return reading.values;
}

bool PreferenceFile::Save(const PreferenceValues& values) const {
  const std::string text = WithCheckValue(values);
  if (!Write(_file, text, "The preferences were not saved.")) return false;
  Write(_copy, text, "The preferences were saved, but their last good copy was not.");
  return true;
}

std::string PreferenceFile::ToJson(const PreferenceValues& values) { return Dump(ToObject(values)); }
