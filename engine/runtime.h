#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/registry.h"
#include "engine/system/application.h"
#include "engine/system/preference_rules.h"

// A folder of content files, and the folder that the build drew its art into.
struct ContentRoot {
  std::filesystem::path files;
  std::filesystem::path art;
};

enum class SoundOutput { None, Device, Loopback };

struct RuntimeOptions {
  // They form one tree; a later root's file replaces an earlier one's.
  std::vector<ContentRoot> content;
  Registry components;
  // Holds preferences.json and the cache.
  std::filesystem::path dataFolder;
  PreferenceRules preferences;
  std::uint32_t seed = 1;
  glm::ivec2 screenSize{1280, 720};
  Platform platform = Platform::Linux;
  SoundOutput sound = SoundOutput::None;
  // These stand in for the device's own, if set.
  std::optional<std::string> language;
  std::optional<bool> online;
  // Requests go to loopback only, and links are reported but not opened.
  bool sealed = true;
  // Standard error, if empty.
  std::function<void(Log::Level, std::string_view)> log;
  // Called as soon as the Runtime stands, so that an observer misses nothing of the start.
  Action onBegin;
};

// One run of the game. There is one at a time, and all state of the engine and of the managers above it lives in it.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  // Quits as the player would: tells the components, destroys the objects, saves, and ends each State, the newest
  // first.
  ~Runtime();

  static bool Exists();
  static Runtime& Current();
  static bool OnMainThread() { return std::this_thread::get_id() == Current()._mainThread; }
  static const RuntimeOptions& Options() { return Current()._options; }

  // The run's one T, made on first use. A manager with a static interface keeps its fields in such a struct, which
  // derives from Owner if the manager starts tweens or routines or listens to events.
  template <class T>
  static T& State() {
    T* state = _state<T>.load(std::memory_order_acquire);
    return state ? *state : Current().Make<T>();
  }

  // One frame: start steps, input and the interface, updates, tweens, a waiting scene load, routines, animation, late
  // updates, overlaps, end-of-frame routines, destruction, sound.
  void Step(float seconds);

  // Going to the background also saves the preferences.
  void SetInBackground(bool background);
  void SetFocused(bool focused);

  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

 private:
  template <class T>
  T& Make() {
    const std::scoped_lock lock(_making);
    if (!_state<T>.load()) {
      _state<T> = new T();
      _endings.push_back([] {
        delete _state<T>.load();
        _state<T> = nullptr;
      });
    }
    return *_state<T>.load();
  }

  template <class T>
  static inline std::atomic<T*> _state = nullptr;

  RuntimeOptions _options;
  std::thread::id _mainThread = std::this_thread::get_id();
  std::recursive_mutex _making;
  std::vector<void (*)()> _endings;
  bool _inBackground = false;
  bool _focused = true;
  bool _quitRequested = false;
};
