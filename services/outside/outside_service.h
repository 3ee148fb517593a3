#pragma once

#include <memory>

#include "engine/runtime.h"

// Each service outside the game is an interface with a static MakeStandIn.
namespace Mirel::Outside {

// The run's implementation: the local stand-in, unless another was plugged in.
template <class Service>
Service& Get() {
  auto& service = Runtime::State<std::unique_ptr<Service>>();
  if (!service) service = Service::MakeStandIn();
  return *service;
}

template <class Service>
void PlugIn(std::unique_ptr<Service> service) {
  Runtime::State<std::unique_ptr<Service>>() = std::move(service);
}

}  // namespace Mirel::Outside
