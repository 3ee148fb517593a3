/*
 * Turns a command name into a bulk edit of the listed objects: their names, on/off state, drawing
 * order, scale or placement. Command just looks the name up and hands back an action; the edit
 * runs when that action is called and reads the lists as they are then. Edits that copy from
 * models pair two lists by index, so ListsMatch guards them, while the edit across whole pools
 * compares the counts pool by pool.
 */
#include "game/forest/finder/forest_layout_tools.h"

#include "engine/engine.h"

namespace {

constexpr int kOrderRise = 25;
constexpr float kUsualScale = 1.4f;

void PutAwayAs(Object& object, std::string name) {
  object.SetName(std::move(name));
  object.SetOn(false);
}

void CopyPlace(const Object& model, Object& object) {
  object.SetPosition(model.Position());
  object.SetTurn(model.Turn());
  // Of the model's scale only the mirroring is taken: the object keeps its own width and gets the
  // sign of the model's. An object at {1.4, 1.4} with a model at {-1, 1} ends up at {-1.4, 1.4}.
  object.SetScale({std::copysign(object.Scale().x, model.Scale().x), object.Scale().y});
  object.Get<Sprite>().SetOrder(model.Get<Sprite>().Order());
}

}  // namespace

void ForestLayoutTools::ListFields(Fields& fields) {
  fields.Optional("mushroomName", _mushroomName);
  fields.Optional("scaleSize", _scaleSize);
  fields.Optional("exempleList", _exempleList);
  fields.Optional("renameList", _renameList);
  fields.Optional("allBarries", _allBarries);
}

Action ForestLayoutTools::Command(std::string_view name) {
  using Tools = ForestLayoutTools;
  static constexpr std::pair<std::string_view, void (Tools::*)()> kTools[] = {
      {"RenameObects", &Tools::RenameObects},
      {"RenameMush", &Tools::RenameMush},
      {"RaiseOrder", &Tools::RaiseOrder},
      {"Scaler", &Tools::Scaler},
      {"Resize", &Tools::Resize},
      {"SetLocalPositionAndScale", &Tools::SetLocalPositionAndScale},
      {"TransformBarries", &Tools::TransformBarries},
      {"TransformMushrooms", &Tools::TransformMushrooms},
      {"TransformAllMushrooms", &Tools::TransformAllMushrooms},
      {"ClearLists", &Tools::ClearLists},
      {"ActivateAll", &Tools::ActivateAll}};
  for (const auto& tool : kTools) {
    // The lambda holds `this` as a plain pointer, so the action must not be called once the
    // component is gone.
    if (tool.first == name) return [this, run = tool.second] { (this->*run)(); };
  }
  return {};
}

// Numbers follow the list from 0: the first entry becomes "forest_crataegus_bush1 (0)" and its
// first child "forest_crataegus(0)". Each entry therefore needs a child. ActivateAll looks for the
// "bush" in such names.
void ForestLayoutTools::RenameObects() {
  for (std::size_t i = 0; i < _renameList.size(); ++i) {
    PutAwayAs(*_renameList[i], fmt::format("forest_crataegus_bush1 ({})", i));
    PutAwayAs(_renameList[i]->Child(0), fmt::format("forest_crataegus({})", i));
  }
}

void ForestLayoutTools::RenameMush() {
  for (std::size_t i = 0; i < _renameList.size(); ++i) {
    PutAwayAs(*_renameList[i], fmt::format("forest_{} ({})", _mushroomName, i));
  }
}

void ForestLayoutTools::RaiseOrder() {
  for (const Handle<Object>& object : _renameList) {
    Sprite& sprite = object->Get<Sprite>();
    // The rise is relative and adds up over runs: an order of 10 becomes 35, then 60.
    sprite.SetOrder(sprite.Order() + kOrderRise);
  }
}

void ForestLayoutTools::Scaler() {
  for (const Handle<Object>& object : _renameList) object->SetScale(kUsualScale);
}

void ForestLayoutTools::Resize() {
  for (const Handle<Object>& object : _renameList) {
    // The sign of the present width is kept, so a mirrored object stays mirrored: with a size of
    // 2, {-1.4, 1.4} becomes {-2, 2}.
    object->SetScale({std::copysign(_scaleSize, object->Scale().x), _scaleSize});
  }
}

void ForestLayoutTools::SetLocalPositionAndScale() {
  if (!ListsMatch()) return;
  for (std::size_t i = 0; i < _renameList.size(); ++i) _renameList[i]->SetScale(_exempleList[i]->Scale());
}

void ForestLayoutTools::TransformBarries() {
  if (!ListsMatch()) return;
  for (std::size_t i = 0; i < _renameList.size(); ++i) {
    CopyPlace(*_exempleList[i], *_renameList[i]);
    CopyPlace(_exempleList[i]->Child(0), _renameList[i]->Child(0));
  }
}

void ForestLayoutTools::TransformMushrooms() {
  if (!ListsMatch()) return;
  for (std::size_t i = 0; i < _renameList.size(); ++i) CopyPlace(*_exempleList[i], *_renameList[i]);
}

void ForestLayoutTools::TransformAllMushrooms() {
  for (const Handle<Object>& pool : _allBarries) {
    // One list of models serves all the pools, so a pool's child count must equal the list's size.
    // A pool that differs is logged and skipped, and the others still go ahead.
    if (pool->ChildCount() != std::ssize(_exempleList)) {
      Log::Info("У {} другое количество элементов", pool->Name());
      continue;
    }
    for (int i = 0; i < pool->ChildCount(); ++i) CopyPlace(*_exempleList[i], pool->Child(i));
  }
}

void ForestLayoutTools::ClearLists() {
  _exempleList.clear();
  _renameList.clear();
}

void ForestLayoutTools::ActivateAll() {
  for (const Handle<Object>& pool : _renameList) {
    for (const Handle<Object>& thing : pool->Children()) {
      thing->SetOn(false);
      // A listed entry is a pool here, not a single thing, and its children go one level deeper
      // only when they are bushes.
      if (!Text::Contains(thing->Name(), "bush")) continue;
      for (const Handle<Object>& berry : thing->Children()) berry->SetOn(false);
    }
  }
}

bool ForestLayoutTools::ListsMatch() const {
  // Two empty lists match as well, and the loops that follow then do nothing.
  const bool match = _exempleList.size() == _renameList.size();
  if (!match) Log::Info("Чёт не то...");
  return match;
}
