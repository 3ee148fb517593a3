#include "engine/system/preference_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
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
  // Missing, unreadable, or failing its check: none of its values were taken.
  bool isRefused = false;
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

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(fs::symlink_status(file, error));
}

// Whatever cannot be read, has changed its type or means nothing to the game is taken from `lastGood`.
Reading ReadKeys(const json& object, const PreferenceValues& lastGood, const PreferenceRules& rules) {
  Reading reading;
  for (const auto& [key, stored] : object.items()) {
    const std::optional<PreferenceValue> value = ToValue(stored);
    const auto before = lastGood.find(key);
    if (value && rules.Allow(key, *value) && (before == lastGood.end() || CanReplace(*value, before->second))) {
      reading.values.emplace(key, *value);
      continue;
    }
    reading.faults.push_back(fmt::format("{} is {}", key, Shortened(stored)));
    if (before != lastGood.end()) reading.values.insert(*before);
  }
  return reading;
}

// A file that is missing, fails its check, or lacks one where the copy has it, is taken from `lastGood` as a whole.
// Otherwise it is read key by key.
Reading Read(const fs::path& file, const Reading& lastGood, const PreferenceRules& rules) {
  const auto refused = [&](std::string fault) { return Reading{lastGood.values, false, {std::move(fault)}, true}; };
  if (!Exists(file)) return refused("it is missing");
  const auto [object, checkValue, fault] = ReadObject(file);
  if (!fault.empty()) return refused(fault);
  if (checkValue && *checkValue != CheckValueOf(Dump(object))) {
    return refused("its check value does not match its contents");
  }
  // A file of an older game has no check value. Its copy has none either, and holds the same keys.
  if (!checkValue && lastGood.isChecked) return refused("it has no check value");

  Reading reading = ReadKeys(object, lastGood.values, rules);
  reading.isChecked = checkValue.has_value();
  // Without a check value, a key that has gone may have been damaged away.
  if (reading.isChecked) return reading;
  for (const auto& kept : lastGood.values) {
    if (reading.values.insert(kept).second) reading.faults.push_back(kept.first + " is missing");
  }
  return reading;
}

// What the game can make of a file whose check value it cannot trust, read as one written before check values.
PreferenceValues ReadUnchecked(const fs::path& file, const PreferenceRules& rules) {
  if (!Exists(file)) return {};
  const StoredObject stored = ReadObject(file);
  return stored.fault.empty() ? ReadKeys(stored.object, {}, rules).values : PreferenceValues{};
}

struct Recovered {
  PreferenceValues values;
  // Such as "the 2 values that can be read in preferences.json are used".
  std::string outcome;
};

// Of files whose check values cannot be trusted, the one that holds more is read: a wrong check value must not cost
// more than none. The first wins a tie.
Recovered ReadFullest(const std::vector<fs::path>& files, const PreferenceRules& rules) {
  Recovered recovered{.outcome = "the game starts afresh"};
  for (const fs::path& file : files) {
    PreferenceValues values = ReadUnchecked(file, rules);
    if (values.size() <= recovered.values.size()) continue;
    recovered.outcome =
        fmt::format("the {} values that can be read in {} are used", values.size(), file.filename().string());
    recovered.values = std::move(values);
  }
  return recovered;
}

// A failure that lasts, as on a full or read-only disk, would fill the log at every save: it is logged again only
// after a success, or once its reason changes.
bool Write(const fs::path& file, const std::string& text, std::string_view failure, std::string& logged) {
  try {
    platform::WriteFileSafely(file, text);
    logged.clear();
    return true;
  } catch (const std::exception& error) {
    if (logged != error.what()) Log::Error("{} {}", failure, error.what());
    logged = error.what();
    return false;
  }
}

fs::path AsideName(const fs::path& file, int number) {
  return fs::path(file).replace_extension(fmt::format("damaged-{}.json", number));
}

// The numbers of the files set aside for this one, from the oldest.
std::vector<int> AsideNumbers(const fs::path& file) {
  const std::string prefix = file.stem().string() + ".damaged-";
  std::vector<int> numbers;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(file).parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".json")) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 5);
    int number = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool isWhole = fault == std::errc() && end == digits.data() + digits.size();
    // The next one needs room above it.
    if (isWhole && number > 0 && number < std::numeric_limits<int>::max()) numbers.push_back(number);
  }
  std::ranges::sort(numbers);
  return numbers;
}

// Where there is no hard link (FAT, or a link's target on another disk), a plain file is copied aside and stays until
// the mended file takes its place: neither a kill nor a full disk in between may leave the folder without it. What
// is no plain file makes way.
std::error_code CopyAside(const fs::path& file, const fs::path& target, const fs::path& aside) {
  std::error_code error;
  try {
    if (!platform::CopyFileSafely(target, aside)) fs::rename(file, aside, error);
  } catch (const std::system_error& failure) {
    error = failure.code();
  }
  return error;
}

// Returns the name it is kept under, or nothing where it stays. A link stays where it is, so that the mended file is
// written where it points. Only the latest few are kept, as damage that cannot be mended on a full disk is set aside
// again at every start.
std::optional<std::string> SetAside(const fs::path& file) {
  constexpr std::size_t kKept = 3;
  const std::vector<int> numbers = AsideNumbers(file);
  const fs::path aside = AsideName(file, numbers.empty() ? 1 : numbers.back() + 1);
  const fs::path target = platform::Followed(file);
  std::error_code error;
  fs::create_hard_link(target, aside, error);
  if (error) error = CopyAside(file, target, aside);
  if (error) return std::nullopt;
  const std::size_t older = numbers.size() - std::min(numbers.size(), kKept - 1);
  for (std::size_t index = 0; index < older; ++index) fs::remove(AsideName(file, numbers[index]), error);
  return aside.filename().string();
}

// On a full disk no save takes its place; where a small one fits, the mended file does.
constexpr std::string_view kStays = "cannot be set aside and stays where it is, untouched until a save takes its place";

// A long list says no more than its start.
std::string Listed(const std::vector<std::string>& faults) {
  constexpr std::size_t kShown = 3;
  const std::size_t shown = std::min(faults.size(), kShown);
  return fmt::format("{}{}", fmt::join(faults.begin(), faults.begin() + static_cast<std::ptrdiff_t>(shown), "; "),
                     faults.size() > shown ? "; ..." : "");
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, PreferenceRules rules)
    : _file(folder / "preferences.json"), _copy(folder / "preferences.last-good.json"), _rules(std::move(rules)) {}

PreferenceValues PreferenceFile::Load() const {
  // A kill leaves drafts: of either file, and of the copies set aside.
  platform::RemoveStaleDrafts(fs::absolute(_file).parent_path());
  for (const fs::path& each : {_file, _copy}) {
    const fs::path target = platform::Followed(each);
    if (target != each)
      platform::RemoveStaleDrafts(fs::absolute(target).parent_path(), target.filename().string() + ".");
  }
  if (!Exists(_file) && !Exists(_copy)) return RecoverSetAside();
  const Reading lastGood = Read(_copy, {}, _rules);
  const Reading reading = Read(_file, lastGood, _rules);
  if (reading.isRefused && !lastGood.faults.empty()) return Recover(reading.faults, lastGood.faults);
  if (!lastGood.faults.empty() && Exists(_copy)) Warn(_copy, lastGood.faults, "preferences.json stands in for it");
  if (!reading.faults.empty()) {
    Warn(_file, reading.faults,
         lastGood.values.empty() ? "what can be read of it is used" : "the last good values are used");
    Save(reading.values);
  } else if (!reading.isChecked || reading.values != lastGood.values || !lastGood.faults.empty()) {
    // An older game's file gains its check value, and a copy that lags behind catches up.
    Save(reading.values);
  }
  return reading.values;
}

// Both are set aside, and the one that holds more is read as a file of an older game.
PreferenceValues PreferenceFile::Recover(const std::vector<std::string>& fileFaults,
                                         const std::vector<std::string>& copyFaults) const {
  Recovered recovered = ReadFullest({_file, _copy}, _rules);
  std::vector<std::string> kept;
  std::vector<std::string> staying;
  for (const fs::path* each : {&_file, &_copy}) {
    if (!Exists(*each)) continue;
    if (const std::optional<std::string> aside = SetAside(*each)) {
      kept.push_back(*aside);
    } else {
      staying.push_back(each->filename().string());
    }
  }
  std::string fate = fmt::format("what is there is kept as {}", fmt::join(kept, " and "));
  if (kept.empty()) {
    fate = fmt::format("what is there {}", kStays);
  } else if (!staying.empty()) {
    fate += fmt::format(", but {} {}", fmt::join(staying, " and "), kStays);
  }
  Log::Warning("Neither {} ({}) nor its last good copy ({}) passes its check: {}, and {}", _file.string(),
               Listed(fileFaults), Listed(copyFaults), fate, recovered.outcome);
  Save(recovered.values);
  return std::move(recovered.values);
}

// An older game moved both files aside before it wrote the mended one, and a full disk or a kill in between left the
// values only there.
PreferenceValues PreferenceFile::RecoverSetAside() const {
  std::vector<fs::path> newest;
  for (const fs::path& each : {_file, _copy}) {
    if (const std::vector<int> numbers = AsideNumbers(each); !numbers.empty()) {
      newest.push_back(AsideName(each, numbers.back()));
    }
  }
  if (newest.empty()) return {};
  Recovered recovered = ReadFullest(newest, _rules);
  Log::Warning("Neither {} nor its last good copy is there, but what was set aside is: {}", _file.string(),
               recovered.outcome);
  Save(recovered.values);
  return std::move(recovered.values);
}

void PreferenceFile::Warn(const fs::path& file, const std::vector<std::string>& faults, std::string_view instead) {
  if (!Exists(file)) {
    Log::Warning("{} is missing, and {}", file.string(), instead);
  } else {
    const std::optional<std::string> aside = SetAside(file);
    Log::Warning("{} is damaged ({}): it {}, and {}", file.string(), Listed(faults),
                 aside ? "is kept as " + *aside : std::string(kStays), instead);
  }
}

bool PreferenceFile::Save(const PreferenceValues& values) const {
  const std::string text = WithCheckValue(values);
  if (!Write(_file, text, "The preferences were not saved.", _fileFailure)) return false;
  Write(_copy, text, "The preferences were saved, but their last good copy was not.", _copyFailure);
  return true;
}

std::string PreferenceFile::ToJson(const PreferenceValues& values) { return Dump(ToObject(values)); }
