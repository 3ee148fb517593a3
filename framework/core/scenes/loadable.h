#pragma once

#include <string>

#include "engine/time/routine.h"

namespace Mirel {

// A resource that the next scene change waits for.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual const std::string& identifier() const = 0;
  virtual bool isDone() const = 0;
  // From 0 to 1.
  virtual float progress() const = 0;
  // Shown while the scene change waits, unless it is empty.
  virtual std::string GetProgressBytesString() const { return {}; }
  // Loads it, or waits for the loading that is under way.
  virtual Routine GetEnumerator() = 0;
};

}  // namespace Mirel
