#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/owner.h"

class Collider;
class Fields;

// One piece of an object's behaviour or look. Its routines also end when its object is switched off.
class Component : public Owner {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }

  // The object that carries it.
  Object& Self() const { return *_object; }
  operator Object&() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // It is enabled, on an object that is active in a scene.
  bool IsRunning() const { return _running; }

  // Removes it from its object at the end of the frame.
  void Destroy();

  std::string Describe() const override;

  // Names what a content file can set, and so also what Spawn copies. Every component also has `enabled`.
  //
  //   void Oven::ListFields(Fields& fields) {
  //     fields.Required("door", _door);
  //     fields.Optional("bakingTime", _bakingTime);
  //   }
  virtual void ListFields(Fields&) {}

  // What a WiredEvent in a content file calls by this name; empty if the component has no such command.
  virtual Action Command(std::string_view /*name*/) { return {}; }

 protected:
  // Once, when the whole new tree stands, also on an inactive object.
  virtual void OnCreate() {}
  // Whenever IsRunning changes.
  virtual void OnSwitchedOn() {}
  virtual void OnSwitchedOff() {}
  // Once, before its first update.
  virtual void OnStart() {}
  // Once, while the rest of what is being destroyed can still be reached.
  virtual void OnDestroy() {}

 public:
  // The pointer went down on a collider of this object, is still down, and has lifted, wherever it then is.
  virtual void OnPress() {}
  virtual void OnDrag() {}
  virtual void OnRelease() {}
  // A collider of this object has begun to overlap `other`, and one of the two is a trigger.
  virtual void OnOverlap(Collider& /*other*/) {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Lifecycle;
  friend class Object;

  // It runs before the creation steps of the tree that it comes with, because those may already ask for it.
  virtual bool RunsEarly() const { return false; }

  // Every frame while it runs: OnUpdate before the tweens, OnLateUpdate after routines and animation.
  // A component that does not override one drops out of that list at the first call.
  virtual void OnUpdate() { _updates = false; }
  virtual void OnLateUpdate() { _updatesLate = false; }

  Object* _object = nullptr;
  Factory _factory = nullptr;
  bool _enabled = true;
  bool _running = false;
  bool _created = false;
  bool _started = false;
  bool _ended = false;
  bool _updates = true;
  bool _updatesLate = true;
};
