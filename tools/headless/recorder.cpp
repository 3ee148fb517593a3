/*
 * Gathers log lines, sounds, scene changes and outside calls in one list behind a mutex. Attach
 * wraps the options' log sink and start callback, and that callback subscribes to the rest. The
 * lambdas hold `this`, so the recorder must outlive the runtime made from the options.
 */
#include "tools/headless/recorder.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/world.h"

using Kind = Happening::Kind;

void Recorder::Attach(RuntimeOptions& options) {
  // `next` takes the earlier sink before the assignment replaces it.
  options.log = [this, next = options.log](Log::Level level, std::string_view text) {
    Add({.kind = Kind::Log, .text = std::string(text), .level = level});
    if (next) next(level, text);
  };
  options.onBegin = [this, next = options.onBegin] {
    Listen();
    if (next) next();
  };
}

void Recorder::Listen() {
  SoundListener::SoundStarted().Add(*this, [this](const SoundSource& source) {
    Add({.kind = Kind::Sound, .text = source.Clip()->Name(), .volume = source.Volume(), .loop = source.Loops()});
  });
  SoundListener::SoundEnded().Add(*this, [this](const SoundSource& source) {
    // The clip can be missing when a sound ends, and the name is then empty.
    Add({.kind = Kind::SoundEnd, .text = source.Clip() ? source.Clip()->Name() : ""});
  });
  World::ActiveSceneChanged().Add(*this, [this](const std::string& name) { Add({.kind = Kind::Scene, .text = name}); });
  Application::OutsideCalled().Add(*this, [this](const OutsideCall& call) {
    Add({.kind = Kind::Outside, .text = call.service + "." + call.call, .outside = call});
  });
}

void Recorder::Add(Happening happening) {
  happening.time = _time;
  const std::scoped_lock lock(_mutex);
  _happenings.push_back(std::move(happening));
}

std::vector<Happening> Recorder::All() const {
  const std::scoped_lock lock(_mutex);
  return _happenings;
}

std::vector<Happening> Recorder::Take() {
  const std::scoped_lock lock(_mutex);
  // Copying out and emptying happen under one lock, so a line logged meanwhile is neither lost nor
  // returned twice.
  return std::exchange(_happenings, {});
}
