/*
 * Finds objects in the tree and moves them about in it. An object is owned by the list that
 * Siblings picks, either its parent's children or its scene's roots, and each move takes it out of
 * one list and puts it into another. Lifecycle is told only after the links are in place, since
 * active flags are worked out from parent and scene.
 */
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

Handle<Object> Object::Parent() const { return _parent ? Handle<Object>(*_parent) : nullptr; }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("{} has {} children, and none at index {}", Path(), ChildCount(), index));
  }
  return *_children[index];
}

Object& Object::Child(std::string_view path) const {
  const Handle<Object> child = FindChild(path);
  if (!child) throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
  return *child;
}

Handle<Object> Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->_name != name) continue;
    if (slash == std::string_view::npos) return *child;
    // A failed search goes on with the next sibling of that name. For "oven/door" with two
    // children called "oven", the second is searched if the first has no "door".
    if (const Handle<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

std::vector<Handle<Object>> Object::Children() const {
  std::vector<Handle<Object>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

std::vector<Handle<Object>> Object::Descendants() const {
  std::vector<Handle<Object>> descendants;
  const auto collect = [&](const auto& again, const Object& parent) -> void {
    for (const auto& child : parent._children) {
      descendants.emplace_back(*child);
      again(again, *child);
    }
  };
  collect(collect, *this);
  return descendants;
}

Object::List& Object::Siblings() const {
  if (!_parent && !_scene) throw std::logic_error(Path() + " is not in a scene");
  return _parent ? _parent->_children : _scene->_roots;
}

int Object::SiblingIndex() const {
  const List& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  List& siblings = Siblings();
  std::unique_ptr<Object> self = Detach();
  // The object is already out of the list when the index is clamped. Among four siblings three
  // remain, so index 10 becomes 3, the last place, and a negative one becomes 0.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

std::unique_ptr<Object> Object::Detach() {
  List& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  // _parent and _scene keep their old values here; MoveUnder relies on that to see whether the
  // scene changes.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetParentKeepingLocal(Handle<Object> parent) {
  // IsWithin also counts the object itself, so an object cannot become its own parent either.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  MoveUnder(parent ? &*parent : nullptr, parent ? parent->_scene : _scene);
}

void Object::KeepAcrossScenes() {
  // This keeps the world pose while the object goes to the top of its present scene, so the second
  // move has only the scene to change.
  SetParent(nullptr);
  MoveUnder(nullptr, &World::PersistentScene());
}

void Object::MoveUnder(Object* parent, Scene* scene) {
  // This is checked before Detach, so a refused move leaves the tree as it was.
  if (!parent && !scene) throw std::logic_error(Path() + " is not in a scene");
  std::unique_ptr<Object> self = Detach();
  _parent = parent;
  if (scene != _scene) Settle(scene);
  // Siblings now names the new list, because _parent and _scene have been changed above.
  Siblings().push_back(std::move(self));
  Lifecycle::Current().Refresh(*this);
}

void Object::Settle(Scene* scene) {
  _scene = scene;
  for (const auto& child : _children) child->Settle(scene);
}

Object& Object::Adopt(std::unique_ptr<Object> draft) {
  Object& child = *_children.emplace_back(std::move(draft));
  child._parent = this;
  if (_scene) {
    child.Settle(_scene);
    // The draft's components are not created yet, so this sets the active flags without switching
    // any component on. Create then runs the creation steps with those flags in place.
    Lifecycle::Current().Refresh(child);
    Lifecycle::Current().Create(child.AllInTree<Component>());
  }
  return child;
}
