#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

// Anything that a Handle can point at. Made and destroyed on the main thread only.
class Tracked {
 public:
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const Id&) const = default;
  };

  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Id Identity() const { return _id; }

  // What an error line calls this.
  virtual std::string Describe() const;

  // Null once it is gone.
  static Tracked* Resolve(Id id) {
    return id.slot < _slots.size() && _slots[id.slot].generation == id.generation ? _slots[id.slot].target : nullptr;
  }

  [[noreturn]] static void ThrowGone(const std::type_info& type);

 private:
  struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 1;
  };

  // These belong to the process, so that a handle stays safe to test after its Runtime has ended.
  static std::vector<Slot> _slots;
  static std::vector<std::uint32_t> _freeSlots;

  Id _id;
};

// A reference that tests false once its target is gone, and throws if it is used then.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : _id(target.Identity()) {}
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : _id(other.Identity()) {}

  explicit operator bool() const { return Tracked::Resolve(_id) != nullptr; }

  T& operator*() const {
    Tracked* target = Tracked::Resolve(_id);
    if (!target) Tracked::ThrowGone(typeid(T));
    return static_cast<T&>(*target);
  }
  T* operator->() const { return &**this; }

  Tracked::Id Identity() const { return _id; }
  bool operator==(const Handle& other) const { return _id == other._id; }

 private:
  Tracked::Id _id;
};

void LogEscaped(Tracked::Id culprit, const std::exception& error);

// The engine's edge: an exception that leaves `callback` is logged under the culprit's name, and the frame goes on.
template <class Function>
void Guarded(const Tracked& culprit, Function&& callback) {
  const Tracked::Id id = culprit.Identity();
  try {
    callback();
  } catch (const std::exception& error) {
    LogEscaped(id, error);
  }
}
