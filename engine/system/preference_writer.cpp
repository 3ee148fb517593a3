/*
 * Writes values on the caller's thread, or on one worker that takes the latest waiting ones until
 * none are left.
 */
#include "engine/system/preference_writer.h"

#include <utility>

void PreferenceWriter::Write(const PreferenceValues& values) {
  Await();
  WriteIfChanged(values);
}

void PreferenceWriter::Start(PreferenceValues values) {
  const std::scoped_lock lock(_mutex);
  _waiting = std::move(values);
  if (_working) return;
  _worker = std::async(std::launch::async, [this] {
    while (const std::optional<PreferenceValues> next = TakeWaiting()) WriteIfChanged(*next);
  });
  // Still under the lock, so the worker's first TakeWaiting comes after this.
  _working = true;
}

void PreferenceWriter::Await() {
  if (_worker.valid()) _worker.get();
}

void PreferenceWriter::WriteIfChanged(const PreferenceValues& values) {
  // After a failure the same values are tried again.
  if (values != _saved && _file.Save(values)) _saved = values;
}

std::optional<PreferenceValues> PreferenceWriter::TakeWaiting() {
  const std::scoped_lock lock(_mutex);
  // Cleared under the lock that finds nothing waiting, so a later Start launches a new worker.
  _working = _waiting.has_value();
  return std::exchange(_waiting, std::nullopt);
}
