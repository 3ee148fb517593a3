#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

// Owns a list of objects and their trees.
class Scene final : public Tracked {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  std::vector<Handle<Object>> Roots() const;

  // Appends drafts, and runs their creation steps once all of them stand.
  void Adopt(std::vector<std::unique_ptr<Object>> drafts);
  Object& Adopt(std::unique_ptr<Object> draft);

 private:
  friend class Object;

  std::string _name;
  std::vector<std::unique_ptr<Object>> _roots;
};
