#include "engine/system/preference_file.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Reading {
  PreferenceValues values;
  bool damaged = false;
};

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

bool CanReplace(const PreferenceValue& value, const PreferenceValue& before) {
  return value.index() == before.index() ||
         (std::holds_alternative<int>(value) && std::holds_alternative<float>(before));
}

// Whatever cannot be read, or has changed its type, is taken from `lastGood`.
Reading Read(const fs::path& file, const PreferenceValues& lastGood) {
  const json object = json::parse(platform::ReadFile(file).value_or(""), nullptr, false);
  if (!object.is_object()) return {lastGood, true};
  Reading reading;
  for (const auto& [key, stored] : object.items()) {
    const std::optional<PreferenceValue> value = ToValue(stored);
    const auto before = lastGood.find(key);
    if (value && (before == lastGood.end() || CanReplace(*value, before->second))) {
      reading.values.emplace(key, *value);
      continue;
    }
    reading.damaged = true;
    if (before != lastGood.end()) reading.values.insert(*before);
  }
  return reading;
}

bool Write(const fs::path& file, const std::string& text) {
  try {
    platform::WriteFileSafely(file, text);
    return true;
  } catch (const std::exception& error) {
    Log::Error("The preferences were not saved. {}", error.what());
    return false;
  }
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : _file(folder / "preferences.json"), _copy(folder / "preferences.last-good.json") {}

PreferenceValues PreferenceFile::Load() const {
  std::error_code error;
  if (!fs::exists(_file, error) && !error) return {};
  const PreferenceValues lastGood = Read(_copy, {}).values;
  const Reading reading = Read(_file, lastGood);
  if (reading.damaged) {
    SetAside();
    Save(reading.values);
  } else if (reading.values != lastGood) {
    Write(_copy, ToJson(reading.values));
  }
  return reading.values;
}

bool PreferenceFile::Save(const PreferenceValues& values) const {
  const std::string text = ToJson(values);
  return Write(_file, text) && Write(_copy, text);
}

std::string PreferenceFile::ToJson(const PreferenceValues& values) {
  json object = json::object();
  for (const auto& [key, value] : values) {
    // Through its shortest text, a float is written as 0.3 and not as 0.30000001192092896.
    if (const float* number = std::get_if<float>(&value)) {
      object[key] = json::parse(fmt::format("{}", *number)).get<double>();
    } else {
      object[key] = std::visit([](const auto& plain) { return json(plain); }, value);
    }
  }
  return object.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void PreferenceFile::SetAside() const {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fs::path(_file).replace_extension(fmt::format("damaged-{}.json", number));
  }
  // A link leaves the file in place until it is mended: a kill in between must not look like a fresh start.
  fs::create_hard_link(_file, aside, error);
  if (error) fs::rename(_file, aside, error);
  Log::Warning("{} is damaged: it is kept as {}, and the last good values are used", _file.string(),
               aside.filename().string());
}
