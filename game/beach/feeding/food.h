#pragma once

#include "engine/base/enum.h"
#include "engine/scene/object.h"

// A food on a tray or in a paw, with its kind.
template <NamedEnum T>
struct Food {
  T ownEnum;
  Handle<Object> ownTransform;
};
