/*
 * Keeps the open scenes, the persistent one and at most one waiting load in a single state object
 * reached through the Runtime. Load and Unload only note a request, which ActivateWaitingLoad and
 * Flush carry out later; LoadNow replaces the open scenes at once. Lookups build a fresh list of
 * roots on each call, with the open scenes before the persistent one.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "engine/scene/lifecycle.h"

namespace {

// Reading the files is the last thing left to do, and happens when the scene activates.
constexpr float kWaitingProgress = 0.9f;

struct Stage {
  // One scene is there from the start, because ActiveScene falls back to the front of `open` while
  // `active` is null.
  Stage() { open.push_back(std::make_unique<Scene>("")); }

  Scene persistent{"Persistent"};
  std::vector<std::unique_ptr<Scene>> open;
  Handle<Scene> active;
  std::vector<Handle<Scene>> unloading;
  std::shared_ptr<SceneLoad> waiting;
  std::int64_t waitingSince = 0;
  Event<const std::string&> activeSceneChanged;
  Event<const std::string&> sceneLoaded;
};

Stage& State() { return Runtime::State<Stage>(); }

// Repeats, because a destruction step may make new objects.
template <class ListRoots>
void DestroyAll(ListRoots listRoots) {
  for (auto roots = listRoots(); !roots.empty(); roots = listRoots()) {
    for (const Handle<Object>& root : roots) root->Destroy();
    Lifecycle::Current().Flush();
  }
}

std::vector<Handle<Object>> OpenRoots() {
  std::vector<Handle<Object>> roots;
  for (const auto& scene : State().open) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  return roots;
}

void ReplaceOpenScenes(const std::string& name) {
  // Built first, so that a bad file leaves the old scene standing and shared pictures stay loaded.
  auto drafts = Content::BuildScene(name);
  // Roots of the persistent scene are not in this list, and so outlive the change.
  DestroyAll(OpenRoots);
  State().open.clear();
  Scene& scene = World::CreateScene(name);
  // Active before the drafts arrive, so that objects which their creation steps make without a
  // parent land in this scene.
  World::SetActiveScene(scene);
  scene.Adopt(std::move(drafts));
  State().sceneLoaded.Raise(name);
  // A second copy of a persistent object has destroyed itself by now, and must not start.
  Lifecycle::Current().Flush();
  Lifecycle::Current().Start();
}

}  // namespace

namespace World {

Scene& ActiveScene() { return State().active ? *State().active : *State().open.front(); }
Scene& PersistentScene() { return State().persistent; }

Event<const std::string&>& ActiveSceneChanged() { return State().activeSceneChanged; }
Event<const std::string&>& SceneLoaded() { return State().sceneLoaded; }

std::shared_ptr<SceneLoad> Load(std::string_view name) {
  const std::optional<std::string> found = Content::FindScene(name);
  if (!found) return nullptr;
  State().waitingSince = Frame::Number();
  // There is room for one waiting load: a second call takes the place of the first, whose `done`
  // then stays false.
  return State().waiting = std::make_shared<SceneLoad>(*found, kWaitingProgress);
}

void LoadNow(std::string_view name) {
  const std::optional<std::string> found = Content::FindScene(name);
  if (!found) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
  ReplaceOpenScenes(*found);
}

void ActivateWaitingLoad() {
  Stage& stage = State();
  // A load asked for in frame 10 is passed over while the number is still 10, however early
  // `mayActivate` is true.
  if (!stage.waiting || !stage.waiting->mayActivate || stage.waitingSince == Frame::Number()) return;
  // Taken out first, so that a Load called while the scenes are being replaced stays waiting for a
  // later frame and is not wiped here.
  const std::shared_ptr<SceneLoad> load = std::exchange(stage.waiting, nullptr);
  Guarded(stage.persistent, [&] { ReplaceOpenScenes(load->name); });
  load->progress = 1;
  load->done = true;
}

Scene& CreateScene(std::string name) { return *State().open.emplace_back(std::make_unique<Scene>(std::move(name))); }

void SetActiveScene(Scene& scene) {
  // The new scene is stored before the event, so a handler that asks for ActiveScene already gets
  // it. Setting the same scene again raises nothing.
  if (std::exchange(State().active, scene) != scene) State().activeSceneChanged.Raise(scene.Name());
}

void Unload(Scene& scene) { State().unloading.emplace_back(scene); }

void Flush() {
  Stage& stage = State();
  // The list is emptied before the loop: what a destruction step passes to Unload waits for the
  // next Flush, and cannot disturb this iteration.
  for (const Handle<Scene>& scene : std::exchange(stage.unloading, {})) {
    // The size is checked anew on each turn: with two scenes open and both listed, the first goes
    // and the second stays.
    if (!scene || scene == stage.persistent || stage.open.size() == 1) continue;
    DestroyAll([&] { return scene->Roots(); });
    std::erase_if(stage.open, [&](const auto& each) { return scene == *each; });
    // Stores the scene that ActiveScene falls back to if `active` has become null; otherwise the
    // active scene is set to itself, without an event.
    SetActiveScene(ActiveScene());
  }
  Lifecycle::Current().Flush();
}

void Clear() {
  DestroyAll(OpenRoots);
  // Covers the open scenes once more, as destroying persistent objects may have put new ones
  // there.
  DestroyAll(Roots);
}

Object& Create(std::string name, Handle<Object> parent) { return Spawn(Object(std::move(name)), parent); }

std::vector<Handle<Object>> Roots() {
  std::vector<Handle<Object>> roots = OpenRoots();
  std::ranges::copy(PersistentScene().Roots(), std::back_inserter(roots));
  return roots;
}

std::vector<Handle<Object>> Objects() {
  std::vector<Handle<Object>> objects;
  for (const Handle<Object>& root : Roots()) {
    objects.push_back(root);
    std::ranges::copy(root->Descendants(), std::back_inserter(objects));
  }
  return objects;
}

// For "Shop/Door/Bell", each object named "Shop" is asked for its child "Door/Bell". The first
// active match ends the search; the first inactive one is returned only if no active one turns up,
// and null if nothing matches.
Handle<Object> Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  Handle<Object> inactive;
  for (const Handle<Object>& object : Objects()) {
    if (object->Name() != path.substr(0, slash)) continue;
    const Handle<Object> found = slash == std::string_view::npos ? object : object->FindChild(path.substr(slash + 1));
    if (found && found->IsActive()) return found;
    if (!inactive) inactive = found;
  }
  return inactive;
}

Object& Get(std::string_view path) {
  const Handle<Object> found = Find(path);
  if (!found) throw std::out_of_range(fmt::format("scene \"{}\" has no object \"{}\"", ActiveScene().Name(), path));
  return *found;
}

}  // namespace World
