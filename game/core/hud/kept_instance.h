#pragma once

#include <stdexcept>
#include <string>

#include "engine/content/content.h"
#include "engine/runtime.h"

// Throws if the resources have no such template.
inline Template RequiredTemplate(const std::string& path) {
  Template original = Resources::LoadTemplate(path);
  if (!original) throw std::runtime_error("the resources have no template \"" + path + "\"");
  return original;
}

// The run's one T, made on first use from a template in the resources and kept across scenes.
template <class T>
T& KeptInstance(const char* templatePath, const char* name) {
  struct Slot {
    Handle<T> instance;
  };
  Handle<T>& instance = Runtime::State<Slot>().instance;
  if (!instance) {
    Object& object = Spawn(*RequiredTemplate(templatePath));
    object.SetName(name);
    object.KeepAcrossScenes();
    instance = object.Get<T>();
  }
  return *instance;
}
