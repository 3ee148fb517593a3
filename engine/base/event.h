#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/callback.h"

// Calls its listeners in the order they were added; one added twice is called twice. A listener ends with its owner.
//
//   timer.TimeIsOverEvent.Add(*this, &Level::Finish);
//   button.Clicked.Add(*this, [this] { Open(); });
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    std::erase_if(_listeners, [](const auto& each) { return !each->listener; });
    _listeners.push_back(std::make_shared<Entry>(std::move(listener), false));
  }
  template <class Target, class Function>
  void Add(Target& owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }

  // Removes one equal listener, if there is one. A raise that is under way will not call it.
  void Remove(const Listener& listener) {
    const auto found = Find(listener);
    if (found == _listeners.end()) return;
    (*found)->removed = true;
    _listeners.erase(found);
  }
  template <class Target, class Function>
  void Remove(Target& owner, Function function) {
    Remove(Listener(owner, function));
  }

  // Removes every listener of this owner, lambdas too.
  void RemoveAll(const Tracked& owner) {
    RemoveIf([&](const Listener& each) { return each.Target().Identity() == owner.Identity(); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool Contains(const Listener& listener) const { return Find(listener) != _listeners.end(); }

  int Count() const {
    return static_cast<int>(std::ranges::count_if(_listeners, [](const auto& each) { return bool(each->listener); }));
  }

  // A listener that throws is logged, and the others still run. One added meanwhile waits for the next raise.
  void Raise(Args... args) const {
    const auto listeners = _listeners;
    for (const auto& each : listeners) {
      if (!each->removed && each->listener) Guarded(*each->listener.Target(), [&] { each->listener(args...); });
    }
  }

  // For a publisher that reports failures itself: a listener's exception ends the raise and reaches the caller.
  void RaiseUnguarded(Args... args) const {
    const auto listeners = _listeners;
    for (const auto& each : listeners) {
      if (!each->removed) each->listener(args...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    bool removed;
  };

  auto Find(const Listener& listener) const {
    return std::ranges::find_if(_listeners, [&](const auto& each) { return each->listener == listener; });
  }

  template <class Test>
  void RemoveIf(Test test) {
    std::erase_if(_listeners, [&](const auto& each) { return each->removed = test(each->listener); });
  }

  std::vector<std::shared_ptr<Entry>> _listeners;
};
