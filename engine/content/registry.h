#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

// The components that content files can name. The engine's own are always there.
class Registry {
 public:
  Registry();

  // Under its class name without namespaces.
  template <std::derived_from<Component> T>
  void Add() {
    Add(typeid(T), &Component::Make<T>);
  }

  // Null for an unknown name.
  Component::Factory Find(const std::string& name) const;

 private:
  void Add(const std::type_info& type, Component::Factory factory);

  std::map<std::string, Component::Factory> _factories;
};
