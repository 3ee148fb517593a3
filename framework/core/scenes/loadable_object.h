#pragma once

#include <memory>
#include <string>

#include "framework/core/scenes/loadable.h"

namespace Mirel {

// Loads once, and is done afterwards whether or not that worked. Make it with std::make_shared: the queue and its own
// loading keep it alive.
class LoadableObject : public ILoadable, public std::enable_shared_from_this<LoadableObject> {
 public:
  explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

  const std::string& identifier() const final { return _identifier; }
  bool isDone() const final { return _isDone; }
  Routine GetEnumerator() final;

  // Queues it for the next scene change. Outside the start-up scene, it also starts loading.
  LoadableObject& LoadOnZeroScene();
  LoadableObject& LoadAsync();
  virtual void Dispose() { _isDone = true; }

  // The identifier is an HTTPS address, or an HTTP one on this machine.
  bool IsValidURL() const;

 protected:
  // The work itself.
  virtual Routine GetInstruction() = 0;
  // The work has thrown. That is logged, and the object is done.
  virtual void OnLoadFailed() {}

 private:
  static Routine Load(std::shared_ptr<LoadableObject> self);

  std::string _identifier;
  bool _isDone = false;
  bool _loadPrepared = false;
};

}  // namespace Mirel
