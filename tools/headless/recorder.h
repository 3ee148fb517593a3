#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/runtime.h"

// Something that a run did and that shows in no object.
struct Happening {
  enum class Kind { Log, Sound, SoundEnd, Scene, Outside };

  Kind kind = Kind::Log;
  float time = 0;
  // The log line, or the name of the sound or scene.
  std::string text;
  Log::Level level = Log::Level::Info;
  float volume = 0;
  bool loop = false;
  OutsideCall outside;
};

// Writes down what happens in a run, from its first moment to its last.
class Recorder : public Tracked {
 public:
  // Sets the options' observers. A log sink that they already have still gets every line.
  void Attach(RuntimeOptions& options);
  void SetTime(float seconds) { _time = seconds; }

  std::vector<Happening> All() const;
  std::vector<Happening> Take();

 private:
  void Listen();
  void Add(Happening happening);

  // Any thread may log.
  mutable std::mutex _mutex;
  std::atomic<float> _time = 0;
  std::vector<Happening> _happenings;
};
