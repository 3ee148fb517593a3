/*
 * Covers what an object does with its own switch, its components and its copies. Outside a scene,
 * changes are only stored; inside one, they go through Lifecycle, which runs the callbacks. A copy
 * is built as a draft in two passes, first the tree and then the fields, and comes to life when it
 * is adopted into a scene.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/base/text.h"
#include "engine/content/fields.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Object::SetOn(bool on) {
  _on = on;
  if (_scene) Lifecycle::Current().Refresh(*this);
}

void Object::Destroy() { Lifecycle::Current().Doom(*this); }

Handle<Scene> Object::HomeScene() const { return _scene ? Handle<Scene>(*_scene) : nullptr; }

Component& Object::Add(Component::Factory factory) {
  Component& component = *_components.emplace_back(factory());
  component._object = this;
  component._factory = factory;
  if (!_mount) _mount = dynamic_cast<const Mount*>(&component);
  if (_scene) Lifecycle::Current().Create({component});
  return component;
}

std::vector<Handle<Component>> Object::Components() const {
  std::vector<Handle<Component>> components;
  components.reserve(_components.size());
  for (const auto& component : _components) components.emplace_back(*component);
  return components;
}

std::unique_ptr<Component> Object::Detach(const Component& component) {
  const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  // Ownership goes to the caller, so the component lives until the returned pointer is dropped.
  std::unique_ptr<Component> detached = std::move(*place);
  _components.erase(place);
  if (_mount == dynamic_cast<const Mount*>(&component)) _mount = nullptr;
  return detached;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + Text::TypeName(type));
}

std::unique_ptr<Object> Object::CopyTree() const {
  auto copy = std::make_unique<Object>(_name);
  copy->_position = _position;
  copy->_scale = _scale;
  copy->_turn = _turn;
  copy->_depth = _depth;
  copy->_on = _on;
  // The copy has no scene yet, so Add runs no creation step and the enabled flag can be set
  // directly, without a Refresh.
  for (const auto& component : _components) copy->Add(component->_factory)._enabled = component->_enabled;
  for (const auto& child : _children) copy->Adopt(child->CopyTree());
  return copy;
}

std::unique_ptr<Object> Object::Copy() const {
  std::unique_ptr<Object> copy = CopyTree();

  Fields::Copies copies{{this, copy.get()}};
  const auto objects = Descendants();
  const auto objectCopies = copy->Descendants();
  // CopyTree keeps the order of children and components, so equal indexes name an original and its
  // copy: objects[2] belongs to objectCopies[2]. Descendants leaves out the top object, which is
  // why the map starts with it.
  for (std::size_t i = 0; i < objects.size(); ++i) copies[&*objects[i]] = &*objectCopies[i];
  const auto components = AllInTree<Component>();
  const auto componentCopies = copy->AllInTree<Component>();
  for (std::size_t i = 0; i < components.size(); ++i) copies[&*components[i]] = &*componentCopies[i];

  // Fields wait until the map is complete, because a field may refer to an object or component
  // further on in the tree.
  for (std::size_t i = 0; i < components.size(); ++i) Fields::CopyAll(*components[i], *componentCopies[i], copies);
  return copy;
}

Object& Spawn(const Object& original, Handle<Object> parent) {
  // Copy has finished before Adopt starts, so creation steps see the copied fields.
  return parent ? parent->Adopt(original.Copy()) : World::ActiveScene().Adopt(original.Copy());
}
