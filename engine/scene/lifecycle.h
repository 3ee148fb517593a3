#pragma once

#include <vector>

#include "engine/scene/object.h"

// Takes components through their steps: creation, switching, start, updates and destruction. Internal to the engine.
class Lifecycle {
 public:
  static Lifecycle& Current();

  // For components that have just entered a scene.
  void Create(const std::vector<Handle<Component>>& components);

  // After a switch or a parent has changed.
  void Refresh(Object& tree);
  void Refresh(Component& component);

  void Start();
  void Update();
  void LateUpdate();

  void Doom(Object& object) { _doomedObjects.emplace_back(object); }
  void Doom(Component& component) { _doomedComponents.emplace_back(component); }
  // Destroys what is doomed, and what that dooms in turn.
  void Flush();

 private:
  using List = std::vector<Handle<Component>>;

  static void RefreshActive(Object& tree, List& affected);
  static void RunEach(List& list, void (Component::*step)(), bool Component::* wanted);
  void End(const List& components);

  List _unstarted;
  List _updating;
  List _updatingLate;
  List _doomedComponents;
  std::vector<Handle<Object>> _doomedObjects;
};
