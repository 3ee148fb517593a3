/*
 * Joins an interface pointer to a Handle on the same object, because the interface itself need not
 * be Tracked. The Handle tells whether the object still exists, and the pointer is followed after
 * that check.
 */
#pragma once

#include <concepts>

#include "engine/base/handle.h"

namespace Mirel {

// A Handle to a component or other Tracked thing, seen through an interface that it implements.
template <class Interface>
class InterfaceHandle {
 public:
  InterfaceHandle() = default;
  template <std::derived_from<Interface> T>
    requires std::derived_from<T, Tracked>
  InterfaceHandle(T& target) : _life(static_cast<Tracked&>(target)), _target(&target) {}
  template <std::derived_from<Interface> Derived>
  InterfaceHandle(const InterfaceHandle<Derived>& other) : _life(other._life), _target(other._target) {}

  explicit operator bool() const { return bool(_life); }

  Interface& operator*() const {
    // _target keeps its old address when the object is gone, so this must come before it is
    // followed.
    if (!_life) Tracked::ThrowGone(typeid(Interface));
    return *_target;
  }
  Interface* operator->() const { return &**this; }

  bool operator==(const InterfaceHandle&) const = default;

 private:
  template <class>
  friend class InterfaceHandle;

  Handle<Tracked> _life;
  Interface* _target = nullptr;
};

}  // namespace Mirel
