/*
 * Holds the one running engine instance, drives a frame through its steps, and relays quit, pause
 * and focus changes to the running components. The constructor publishes the instance before it
 * calls onBegin, so the callback can already reach it through Current. The destructor withdraws it
 * last, because clean-up and endings may still ask for states, which are made through it.
 */
#include "engine/runtime.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/draw/display.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/touch/collider.h"
#include "engine/touch/input.h"
#include "engine/ui/interface.h"

namespace {

std::atomic<Runtime*> current = nullptr;

template <class... Args>
void TellEveryComponent(void (Component::*notice)(Args...), Args... args) {
  for (const Handle<Component>& component : World::All<Component>()) {
    if (component->IsRunning()) Guarded(*component, [&] { (*component.*notice)(args...); });
  }
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
  if (current) throw std::logic_error("only one Runtime can run at a time");
  current = this;
  Display::Resize(_options.screenSize);
  if (_options.onBegin) _options.onBegin();
}

Runtime::~Runtime() {
  TellEveryComponent(&Component::OnAppQuit);
  World::Clear();
  Routines::Clear();
  Tweens::Clear();
  Preferences::Save();
  // An ending may bring another state back, which then ends in its turn.
  while (!_endings.empty()) {
    // It is copied and popped before the call, because a state made during the call is appended to
    // the same vector.
    const auto end = _endings.back();
    _endings.pop_back();
    end();
  }
  current = nullptr;
}

bool Runtime::Exists() { return current != nullptr; }

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no Runtime is running");
  return *current;
}

void Runtime::Step(float seconds) {
  Lifecycle& lifecycle = Lifecycle::Current();
  Frame::Advance(seconds);
  InputFeed::BeginFrame();
  lifecycle.Start();
  Collider::DeliverPointer(Interface::DeliverInput());
  lifecycle.Update();
  Tweens::Update();
  // Between the updates and the routines: the routine that asked for the scene sees it before the scene sees a press.
  World::ActivateWaitingLoad();
  Routines::Update();
  // Components that arrived with the tweens, the scene load or the routines start here, so they
  // get OnLateUpdate in this frame and their first OnUpdate in the next.
  lifecycle.Start();
  Animator::UpdateAll();
  lifecycle.LateUpdate();
  Collider::DeliverOverlaps();
  Routines::EndFrame();
  World::Flush();
  SoundListener::Update();
}

void Runtime::SetInBackground(bool background) {
  if (std::exchange(_inBackground, background) == background) return;
  if (background) InputFeed::LiftAll();
  TellEveryComponent(&Component::OnAppPause, background);
  // Saving comes after the notices, to include what OnAppPause has changed.
  if (background) Preferences::Save();
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  if (!focused) InputFeed::LiftAll();
  TellEveryComponent(&Component::OnAppFocus, focused);
}
