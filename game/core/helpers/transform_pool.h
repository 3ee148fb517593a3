#pragma once

#include <vector>

#include "engine/scene/object.h"

// Lends out copies of one object of the scene, so that a game need not make and destroy them as it plays.
class TransformPool {
 public:
  // Switches the example off. With `spawnLacking`, an empty pool makes a further copy.
  TransformPool(Object& exampleObject, int count, bool spawnLacking);

  // The copy that came back last, switched on and with the example's sprite order; none if there is none to give.
  Handle<Object> Get();
  // Switches it off and places it like the example.
  void Return(Object& copy);

  Object& ExampleObject() const { return *_exampleObject; }
  int CountLeft() const { return static_cast<int>(_inPool.size()); }
  int CountScene() const { return static_cast<int>(_onScene.size()); }
  int CountAll() const { return CountLeft() + CountScene(); }

 private:
  std::vector<Handle<Object>> _inPool;
  std::vector<Handle<Object>> _onScene;
  Handle<Object> _exampleObject;
  bool _spawnLacking;
};
