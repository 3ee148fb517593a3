#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "game/core/level/i_pool_element.h"

namespace Fendrel::Common {

// Hands out the clients that the children of its object carry.
template <std::derived_from<IPoolElement> Client>
class ABasePool : public AMonoScript {
 public:
  // Forgets a client that was handed out, without taking it back.
  void RemoveClientFromPoll(Handle<Client> client) { std::erase(_objectsActive, client); }

 protected:
  void InitAwake() override {
    for (const Handle<Object>& child : Self().Children()) _objectsPool.push_back(child->Get<Client>());
  }

  // Both give none when nobody is idle. The draw spares the last idle client, so whoever has just left stays away.
  Handle<Client> GetObjectFromPool() {
    return GetCharFromPool(Random::Int(0, static_cast<int>(_objectsPool.size()) - 1));
  }
  Handle<Client> GetCharFromPool(int num) {
    if (_objectsPool.empty()) return {};
    _objectsActive.push_back(_objectsPool.at(num));
    _objectsPool.erase(_objectsPool.begin() + num);
    return _objectsActive.back();
  }

  void BackObjectToPool(Handle<Client> element) {
    RemoveClientFromPoll(element);
    _objectsPool.push_back(element);
  }

  // Forgets the last idle client of that name, or else the first idle one.
  void FindAndDeleteItem(std::string_view name) {
    auto doomed = _objectsPool.begin();
    for (auto each = doomed; each != _objectsPool.end(); ++each) {
      if ((*each)->Self().Name() == name) doomed = each;
    }
    if (doomed != _objectsPool.end()) _objectsPool.erase(doomed);
  }

  // The idle clients, and those that are handed out.
  std::vector<Handle<Client>> _objectsPool;
  std::vector<Handle<Client>> _objectsActive;
};

}  // namespace Fendrel::Common
