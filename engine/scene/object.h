#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/mount.h"

class Scene;

// A named place in a scene's tree, which carries components. Look-ups and walks include inactive objects.
// What must be there is returned as a reference, or throws; a Find returns a handle that may be empty.
class Object final : public Tracked {
 public:
  // Makes a draft: an object outside any scene, whose components do not run. Game code uses World::Create or Spawn.
  explicit Object(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the top of the scene, with "/" between them.
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  // Its own switch, and whether it and all its parents are on in a scene.
  bool IsOn() const { return _on; }
  bool IsActive() const { return _active; }
  void SetOn(bool on);

  // Destroys it and its children at the end of the frame.
  void Destroy();
  // Moves it to the top of the scene that outlives every load.
  void KeepAcrossScenes();
  // None for a draft.
  Handle<Scene> HomeScene() const;

  // In the world.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, Position().y}); }
  void SetY(float y) { SetPosition({Position().x, y}); }
  float Turn() const;
  void SetTurn(float degrees);
  Vec2 WorldScale() const;
  // The distance into the screen: the camera stands at -10, so the smaller depth is nearer.
  float Depth() const;
  void SetDepth(float depth);

  // Relative to the parent.
  Vec2 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec2 position) { _position = position; }
  void SetLocalX(float x) { _position.x = x; }
  void SetLocalY(float y) { _position.y = y; }
  float LocalTurn() const { return _turn; }
  void SetLocalTurn(float degrees) { _turn = degrees; }
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { _scale = scale; }
  void SetScale(float scale) { _scale = Vec2(scale); }
  float LocalDepth() const { return _depth; }
  void SetLocalDepth(float depth) { _depth = depth; }
  // Null unless a component, such as an interface rectangle, decides where the local pose is counted from.
  const Mount* Mounting() const { return _mount; }
  Mount::Place MountPlace() const { return _mount ? _mount->Where() : Mount::Place(); }

  Matrix ToParent() const {
    const Mount::Place place = MountPlace();
    return Matrix::Of(place.point + _position, _turn, place.scale * _scale);
  }
  Matrix ToWorld() const;

  Handle<Object> Parent() const;
  // Both append it to the new parent's children, or to its scene's top for none. The first keeps the world pose.
  void SetParent(Handle<Object> parent);
  void SetParentKeepingLocal(Handle<Object> parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const;
  // A path of names, such as "machines/oven/door"; among siblings of one name, the first that leads there.
  Object& Child(std::string_view path) const;
  Handle<Object> FindChild(std::string_view path) const;
  // These are copies, so the tree may change while they are walked. Descendants lists parents first, without this one.
  std::vector<Handle<Object>> Children() const;
  std::vector<Handle<Object>> Descendants() const;

  // Adds a component and runs its creation step.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&Component::Make<T>));
  }
  Component& Add(Component::Factory factory);

  // The first component that is a T.
  template <class T>
  T& Get() const {
    const Handle<T> found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  template <class T>
  Handle<T> Find() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return *found;
    }
    return {};
  }
  // Here and in every descendant, parents first.
  template <class T>
  std::vector<Handle<T>> AllInTree() const {
    std::vector<Handle<T>> all;
    Collect(all);
    return all;
  }
  template <class T>
  Handle<T> FindInTree() const {
    Handle<T> found = Find<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) found = (*child)->FindInTree<T>();
    return found;
  }
  // Here or in the nearest parent that has one.
  template <class T>
  Handle<T> FindAbove() const {
    const Handle<T> found = Find<T>();
    return found || !_parent ? found : _parent->FindAbove<T>();
  }
  std::vector<Handle<Component>> Components() const;

  // Appends a draft; if this object is in a scene, the draft's creation steps run.
  Object& Adopt(std::unique_ptr<Object> draft);
  // A draft with the same tree, poses and listed fields; references within the tree point into the copy.
  std::unique_ptr<Object> Copy() const;

 private:
  friend class Lifecycle;
  friend class Scene;

  using List = std::vector<std::unique_ptr<Object>>;

  template <class T>
  void Collect(std::vector<Handle<T>>& all) const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(*found);
    }
    for (const auto& child : _children) child->Collect(all);
  }

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  List& Siblings() const;
  std::unique_ptr<Object> Detach();
  std::unique_ptr<Component> Detach(const Component& component);
  void MoveUnder(Object* parent, Scene* scene);
  void Settle(Scene* scene);
  std::unique_ptr<Object> CopyTree() const;

  std::string _name;
  Vec2 _position{};
  Vec2 _scale{1, 1};
  float _turn = 0;
  float _depth = 0;
  bool _on = true;
  bool _active = false;
  const Mount* _mount = nullptr;
  Object* _parent = nullptr;
  Scene* _scene = nullptr;
  List _children;
  std::vector<std::unique_ptr<Component>> _components;
};

// A draft loaded from a template file. It keeps its pictures loaded, and code may read it, but it never runs.
using Template = std::shared_ptr<const Object>;

// Puts a copy of a template or of a scene's object under `parent`, or at the top of the active scene, with the
// original's name and local pose, and runs its creation steps.
Object& Spawn(const Object& original, Handle<Object> parent = {});
