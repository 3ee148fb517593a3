#pragma once

#include "engine/scene/object.h"

// The object that carries the services through every scene change. It is made on first use.
namespace Mirel::ServiceContainer {

Object& gameObject();
bool IsHost(const Object& object);

template <class T>
T& AddComponent() {
  return gameObject().Add<T>();
}

Object& Instantiate(const Object& original);
// On the service canvas, which is drawn above everything; with `add_beginning`, beneath all else on that canvas.
Object& InstantiateUI(const Object& original, bool add_beginning);

}  // namespace Mirel::ServiceContainer
