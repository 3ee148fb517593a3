/*
 * Builds a list of steps from a model entry, rolls the panel out and back, and slides an outline
 * along the list. Fill must come first, because the outline moves to the positions of the entries
 * it spawns. The current index belongs to the outline: each accepted move sets it, and
 * GetCurrentInfo reads it.
 */
#include "game/circus/burgers/circus_sorter_tab.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/localization/localization_manager.h"

namespace {

constexpr float kRolledOutX = -8;
constexpr float kRolledBackX = 400;
constexpr float kRollSeconds = 1;
constexpr float kOutlineSeconds = 0.5f;
constexpr Color kOutlineRed{1, 0, 0, 1};

}  // namespace

void CircusSorterTab::Info::ListFields(Fields& fields) {
  fields.Required("name", name);
  fields.Required("icon", icon);
}

Object& CircusSorterTab::Outline() const { return Self().Child("Grid_Food/Image_Outline"); }

void CircusSorterTab::Fill(const std::vector<Info>& infos) {
  Object& grid = Self().Child("Grid_Food");
  Object& model = grid.Child("Item_Prefab");
  for (const Info& info : infos) {
    Object& item = Spawn(model, grid);
    item.SetName(info.name);
    item.Child("FoodIcon").Get<Image>().Show(info.icon);
    item.Child("Text").Get<Label>().SetText(Mirel::LocalizationManager::GetString(info.name, info.name));
    _items.push_back({item, info});
  }
  model.SetOn(false);
  // The last child is drawn over the entries.
  Outline().SetSiblingIndex(grid.ChildCount() - 1);
  // Needs at least one entry, since front() has nothing to give on an empty list.
  Outline().SetPosition(_items.front().object->Position());
}

void CircusSorterTab::RollOut() {
  // Read before the outline shrinks to nothing: it is the size to grow back to once the panel has
  // arrived.
  const Vec2 fullScale = Outline().Scale();
  Outline().SetScale(0);
  Outline().FindInTree<Image>()->SetTint(kWhite);
  _roll = MoveLocalXTo(*this, kRolledOutX, kRollSeconds).OnComplete([this, fullScale] {
    ScaleTo(Outline(), fullScale, kOutlineSeconds).Ease(Ease::OutElastic);
    ColorTo(*Outline().FindInTree<Image>(), kOutlineRed, kOutlineSeconds);
  });
}

void CircusSorterTab::RollBack() {
  // Stops a roll-out that is still under way, which would otherwise pull the panel's x the other
  // way.
  _roll.Kill();
  _roll = MoveLocalXTo(*this, kRolledBackX, kRollSeconds);
}

void CircusSorterTab::MoveOutlineAt(int index) {
  const int last = static_cast<int>(_items.size()) - 1;
  // At either end, a springy move would swing out of the panel.
  MoveOutlineAt(index, index == 0 || index == last ? Ease::OutCubic : Ease::OutElastic, kOutlineSeconds);
}

void CircusSorterTab::MoveOutlineAt(int index, Ease ease, float duration) {
  if (index < 0 || index >= std::ssize(_items)) return;
  // Set at once, so CurrentIndex already tells the new step while the outline is still sliding.
  _currentIndex = index;
  // Entry and outline share the parent "Grid_Food", so the entry's y within it fits the outline
  // unchanged.
  const float y = _items[index].object->ToParent().origin.y;
  _outlineMove.Kill();
  _outlineMove = MoveLocalYTo(Outline(), y, duration).Ease(ease);
}
