#pragma once

#include <future>
#include <mutex>
#include <optional>

#include "engine/system/preference_file.h"

// Keeps the file up to date, one write at a time and in order. Values that the file already holds are not written.
class PreferenceWriter {
 public:
  PreferenceWriter(const PreferenceFile& file, PreferenceValues saved) : _file(file), _saved(std::move(saved)) {}

  // Returns when they are on the disk, or the failure has been logged.
  void Write(const PreferenceValues& values);
  // Returns at once. They take the place of older values that still wait for their turn.
  void Start(PreferenceValues values);
  void Await();

 private:
  void WriteIfChanged(const PreferenceValues& values);
  std::optional<PreferenceValues> TakeWaiting();

  const PreferenceFile& _file;
  // The worker's, while there is one.
  PreferenceValues _saved;
  std::mutex _mutex;
  std::optional<PreferenceValues> _waiting;
  bool _working = false;
  // Last, because its end waits for the worker.
  std::future<void> _worker;
};
