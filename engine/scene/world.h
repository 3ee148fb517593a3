#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene.h"

// A scene on its way in. It replaces the open scenes in a later frame, once `mayActivate` is true.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool mayActivate = true;
  bool done = false;
};

// The open scenes, and the one that outlives them.
namespace World {

// New objects go here. Before the first load it is an empty scene without a name.
Scene& ActiveScene();
Scene& PersistentScene();

// Null if there is no scene of that name, whatever its letter case.
std::shared_ptr<SceneLoad> Load(std::string_view name);
// For start-up and tests; never from a callback. Throws if there is no such scene.
void LoadNow(std::string_view name);

// Further scenes beside the loaded one. Unloading happens at the end of the frame, and spares the last open scene.
Scene& CreateScene(std::string name);
void SetActiveScene(Scene& scene);
void Unload(Scene& scene);

// Raised with the scene's name: when it has become the active one, and after its creation steps and before its start.
Event<const std::string&>& ActiveSceneChanged();
Event<const std::string&>& SceneLoaded();

// A new, empty object under `parent`, or at the top of the active scene.
Object& Create(std::string name, Handle<Object> parent = {});

// The tops of all trees, the persistent ones last.
std::vector<Handle<Object>> Roots();
// Every object, parents first.
std::vector<Handle<Object>> Objects();

// The first object anywhere that has this name, or this path below some object. An active one is preferred.
Handle<Object> Find(std::string_view path);
Object& Get(std::string_view path);

template <class T>
std::vector<Handle<T>> All() {
  std::vector<Handle<T>> all;
  for (const Handle<Object>& root : Roots()) {
    for (const Handle<T>& each : root->AllInTree<T>()) all.push_back(each);
  }
  return all;
}

template <class T>
Handle<T> Find() {
  for (const Handle<Object>& root : Roots()) {
    if (const Handle<T> found = root->FindInTree<T>()) return found;
  }
  return {};
}

// For the Runtime.
void ActivateWaitingLoad();
void Flush();
void Clear();

}  // namespace World
