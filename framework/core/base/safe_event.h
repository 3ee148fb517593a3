#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/base/callback.h"
#include "framework/core/base/catched_exception.h"

namespace Mirel {

// Unlike an Event, it holds each listener once and drops one that throws. A listener ends with its owner.
//
//   PauseManager::OnPause().Add(*this, &Playlist::OnPause);
template <class... Args>
class SafeEvent {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    std::erase_if(_listeners, [](const auto& each) { return !each.second; });
    if (listener && Find(listener) == _listeners.end()) _listeners.emplace(++_lastTicket, std::move(listener));
  }
  template <class Target, class Function>
  void Add(Target& owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }

  void Remove(const Listener& listener) {
    if (const auto found = Find(listener); found != _listeners.end()) _listeners.erase(found);
  }
  template <class Target, class Function>
  void Remove(Target& owner, Function function) {
    Remove(Listener(owner, function));
  }
  void Clear() { _listeners.clear(); }

  int Count() const {
    return static_cast<int>(std::ranges::count_if(_listeners, [](const auto& each) { return bool(each.second); }));
  }
  explicit operator bool() const { return Count() > 0; }

  // A listener that is removed meanwhile is not called. One that is added is, unless the last listener added it.
  void Invoke(Args... args) {
    for (auto at = _listeners.begin(); at != _listeners.end();) {
      const auto [ticket, listener] = *at;
      const bool wasLast = std::next(at) == _listeners.end();
      if (!Call(listener, args...)) _listeners.erase(ticket);
      if (wasLast) return;
      at = _listeners.upper_bound(ticket);
    }
  }

  // Calls the listeners for the last time. Those added meanwhile stay for the next.
  void InvokeAndClear(Args... args) {
    for (const auto& [ticket, listener] : std::exchange(_listeners, {})) Call(listener, args...);
  }

 private:
  static bool Call(const Listener& listener, Args... args) {
    return Utils::Attempt("SafeEvent", [&] { listener(args...); });
  }

  auto Find(const Listener& listener) {
    return std::ranges::find_if(_listeners, [&](const auto& each) { return each.second == listener; });
  }

  // By rising ticket, so that a walk finds its place again whatever a listener has changed.
  std::map<std::uint64_t, Listener> _listeners;
  std::uint64_t _lastTicket = 0;
};

}  // namespace Mirel
