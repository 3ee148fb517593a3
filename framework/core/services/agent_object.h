#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/runtime.h"
#include "framework/core/services/service_container.h"

namespace Mirel {

// The part of AgentObject that does not depend on the service.
class AgentBase : public Component {
 public:
  using Component::Destroy;
  // After `delay` seconds of game time. The service container is refused.
  static void Destroy(Object& obj, float delay = 0);

 protected:
  // Null, with a warning, if there is no such resource.
  static Template LoadAgentTemplate(const std::type_info& service, std::string_view path);
};

// Base of a service T that has one instance, made under the service container on first use.
// A service that overrides OnCreate or OnDestroy calls this class's first.
template <class T>
class AgentObject : public AgentBase {
 public:
  // Empty until it is made.
  static Handle<T> agent() { return Runtime::State<Slot>().agent; }

  static T& CheckAgent() { return agent() ? *agent() : ServiceContainer::AddComponent<T>(); }

  // These make it from a template in the resources, and tell whether it exists now.
  static bool CheckAgent(std::string_view path) {
    if (agent()) return true;
    if (const Template original = LoadAgentTemplate(typeid(T), path)) ServiceContainer::Instantiate(*original);
    return bool(agent());
  }
  static bool CheckUIAgent(std::string_view path, bool add_beginning) {
    if (agent()) return true;
    const Template original = LoadAgentTemplate(typeid(T), path);
    if (original) ServiceContainer::InstantiateUI(*original, add_beginning);
    return bool(agent());
  }

 protected:
  static void SetAgent(Handle<T> instance) { Runtime::State<Slot>().agent = instance; }
  bool IsAgent() const { return agent().Identity() == Identity(); }

  void OnCreate() override {
    if (agent()) {
      Destroy();
    } else {
      SetAgent(static_cast<T&>(*this));
    }
  }
  void OnDestroy() override {
    if (IsAgent()) SetAgent({});
  }

 private:
  friend T;
  AgentObject() = default;

  struct Slot {
    Handle<T> agent;
  };
};

}  // namespace Mirel
