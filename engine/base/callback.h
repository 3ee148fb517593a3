#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/base/handle.h"

using Action = std::function<void()>;

// A function bound to the owner that it ends with. Two are equal when they are the same member function (or the same
// free function) for the same owner; a lambda equals nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <std::derived_from<Tracked> Target, class Function>
  Callback(Target& owner, Function function) : _owner(owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      _call = [&owner, function](Args... args) { (owner.*function)(args...); };
      Remember(function);
    } else {
      if constexpr (std::is_pointer_v<Function>) Remember(function);
      _call = std::move(function);
    }
  }

  // False when it is empty or its owner is gone.
  explicit operator bool() const { return _call && _owner; }

  // It was given no function. Unlike the test above, any thread may ask this.
  bool IsEmpty() const { return !_call; }

  // Does nothing when it tests false.
  void operator()(Args... args) const {
    if (*this) _call(args...);
  }

  Handle<Tracked> Target() const { return _owner; }

  bool operator==(const Callback& other) const {
    return _function != Identity{} && _function == other._function && _owner == other._owner;
  }

 private:
  using Identity = std::array<char, 2 * sizeof(void*)>;

  template <class Pointer>
  void Remember(Pointer function) {
    static_assert(sizeof function <= sizeof(Identity));
    std::memcpy(_function.data(), static_cast<const void*>(&function), sizeof function);
  }

  Handle<Tracked> _owner;
  std::function<void(Args...)> _call;
  Identity _function{};
};
