/*
 * Moves components through their life by flags that each one carries and by lists of handles kept
 * here. Create and Refresh settle _running, and switching on a component that has not started
 * queues it. Start moves the queue into the two update lists, and Flush ends and frees what Doom
 * has collected. Callbacks may add to the queues at any point, so Start and Flush repeat until
 * theirs are empty.
 */
#include "engine/scene/lifecycle.h"

#include <utility>

#include "engine/runtime.h"

Lifecycle& Lifecycle::Current() { return Runtime::State<Lifecycle>(); }

void Lifecycle::Create(const List& components) {
  for (const bool early : {true, false}) {
    for (const Handle<Component>& handle : components) {
      Component& component = *handle;
      // RunsEarly is tested first, so that the pass a component does not belong to leaves its
      // _created flag alone.
      if (component.RunsEarly() != early || std::exchange(component._created, true)) continue;
      Guarded(component, [&] { component.OnCreate(); });
      Refresh(component);
    }
  }
}

// The whole tree's flags change before any callback runs, so that every callback sees the finished state.
void Lifecycle::Refresh(Object& tree) {
  List affected;
  RefreshActive(tree, affected);
  if (!tree._active) {
    for (const Handle<Component>& component : affected) component->StopRoutines();
  }
  for (const Handle<Component>& component : affected) Refresh(*component);
}

void Lifecycle::RefreshActive(Object& tree, List& affected) {
  const bool active = tree._on && (tree._parent ? tree._parent->_active : tree._scene != nullptr);
  // Children depend on this flag, so if it stays the same the walk can stop here.
  if (std::exchange(tree._active, active) == active) return;
  for (const auto& component : tree._components) affected.emplace_back(*component);
  for (const auto& child : tree._children) RefreshActive(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
  const bool running = component._created && !component._ended && component._enabled && component.Self()._active;
  if (std::exchange(component._running, running) == running) return;
  if (running && !component._started) _unstarted.emplace_back(component);
  Guarded(component, [&] { running ? component.OnSwitchedOn() : component.OnSwitchedOff(); });
}

void Lifecycle::Start() {
  while (!_unstarted.empty()) {
    for (const Handle<Component>& component : std::exchange(_unstarted, {})) {
      // A component switched on, off and on again before its start is queued twice, and _started
      // lets only the first entry through. One that is off now is dropped unstarted, and Refresh
      // queues it again when it next runs.
      if (!component || !component->_running || std::exchange(component->_started, true)) continue;
      Guarded(*component, [&] { component->OnStart(); });
      _updating.push_back(component);
      _updatingLate.push_back(component);
    }
  }
}

void Lifecycle::Update() { RunEach(_updating, &Component::OnUpdate, &Component::_updates); }

void Lifecycle::LateUpdate() { RunEach(_updatingLate, &Component::OnLateUpdate, &Component::_updatesLate); }

void Lifecycle::RunEach(List& list, void (Component::*step)(), bool Component::* wanted) {
  // The base OnUpdate and OnLateUpdate clear the wanted flag, so a component without its own
  // version is called once and removed here on the next pass.
  std::erase_if(list, [&](const Handle<Component>& component) { return !component || !(*component.*wanted); });
  for (const Handle<Component>& handle : list) {
    Component& component = *handle;
    if (component._running) Guarded(component, [&] { (component.*step)(); });
  }
}

void Lifecycle::End(const List& components) {
  for (const Handle<Component>& component : components) {
    // With _ended set, Refresh finds the component not running, so OnSwitchedOff comes before
    // OnDestroy. One doomed both by itself and through its object passes only once.
    if (std::exchange(component->_ended, true) || !component->_created) continue;
    Refresh(*component);
    Guarded(*component, [&] { component->OnDestroy(); });
  }
}

// Everything doomed hears of it before anything is freed.
void Lifecycle::Flush() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    const auto objects = std::exchange(_doomedObjects, {});
    const List components = std::exchange(_doomedComponents, {});
    for (const Handle<Object>& object : objects) {
      if (object) End(object->AllInTree<Component>());
    }
    for (const Handle<Component>& component : components) {
      if (component) End({component});
    }
    for (const Handle<Object>& object : objects) {
      // The returned pointer is dropped, which frees the object with its children. A doomed child
      // of an object freed earlier in this loop has an empty handle by now.
      if (object) object->Detach();
    }
    for (const Handle<Component>& component : components) {
      if (component) component->Self().Detach(*component);
    }
  }
}
