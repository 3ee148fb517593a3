/*
 * Puts detached objects into a scene as its roots, and hands out handles to them while the scene
 * keeps ownership.
 */
#include "engine/scene/scene.h"

#include "engine/scene/lifecycle.h"

std::vector<Handle<Object>> Scene::Roots() const {
  std::vector<Handle<Object>> roots;
  roots.reserve(_roots.size());
  for (const auto& root : _roots) roots.emplace_back(*root);
  return roots;
}

void Scene::Adopt(std::vector<std::unique_ptr<Object>> drafts) {
  std::vector<Handle<Component>> components;
  for (auto& draft : drafts) {
    Object& root = *_roots.emplace_back(std::move(draft));
    root.Settle(this);
    Lifecycle::Current().Refresh(root);
    root.Collect(components);
  }
  Lifecycle::Current().Create(components);
}

Object& Scene::Adopt(std::unique_ptr<Object> draft) {
  // Taken before the move: only the owning pointer changes hands, so the object keeps its address.
  Object& root = *draft;
  std::vector<std::unique_ptr<Object>> drafts;
  drafts.push_back(std::move(draft));
  Adopt(std::move(drafts));
  return root;
}
