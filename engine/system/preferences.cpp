/*
 * Keeps the preferences in memory, in one Store that the Runtime holds. Getters and setters touch
 * just its map; the disk is read when the Store is made, and written by the saves, which hand the
 * whole map to the writer. A getter falls back when the key is missing or holds another type.
 */
#include "engine/system/preferences.h"

#include <cmath>

#include "engine/runtime.h"
#include "engine/system/preference_file.h"
#include "engine/system/preference_writer.h"

namespace {

// The order matters: the values are loaded from the file, and the writer takes both. At the end
// the writer goes first, and waits for a worker that still uses the file.
struct Store {
  PreferenceFile file{Runtime::Options().dataFolder, Runtime::Options().preferences};
  PreferenceValues values = file.Load();
  PreferenceWriter writer{file, values};
};

PreferenceValues& Values() { return Runtime::State<Store>().values; }

template <class T>
T Get(std::string_view key, const T& fallback) {
  const auto found = Values().find(key);
  const T* value = found == Values().end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

namespace Preferences {

bool Has(std::string_view key) { return Values().contains(key); }

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float GetFloat(std::string_view key, float fallback) {
  const auto found = Values().find(key);
  // A stored 3 reads as 3.0; anything else is left to Get.
  const int* whole = found == Values().end() ? nullptr : std::get_if<int>(&found->second);
  return whole ? static_cast<float>(*whole) : Get(key, fallback);
}

std::string GetText(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }

void SetFloat(std::string_view key, float value) {
  // JSON has no form for infinity or NaN.
  if (std::isfinite(value)) {
    Values()[std::string(key)] = value;
  } else {
    Log::Warning("The preference {} cannot hold {}, and keeps its value", key, value);
  }
}

void SetText(std::string_view key, std::string_view value) {
  if (value.size() <= PreferenceRules::kLongestText) {
    Values()[std::string(key)] = std::string(value);
  } else {
    Log::Warning("The preference {} cannot hold a text of {} bytes, and keeps its value", key, value.size());
  }
}

void Remove(std::string_view key) { Values().erase(std::string(key)); }

void RemoveAll() { Values().clear(); }

void Save() { Runtime::State<Store>().writer.Write(Values()); }

// The writer gets its own copy, so play can go on changing the map during the write.
void StartSave() { Runtime::State<Store>().writer.Start(Values()); }

void AwaitSave() { Runtime::State<Store>().writer.Await(); }

std::string ToJson() { return PreferenceFile::ToJson(Values()); }

}  // namespace Preferences
