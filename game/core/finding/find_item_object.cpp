/*
 * Keeps the tally for one kind of thing to find and puts its candidates into the scene. Place
 * draws candidates in random order and TryToPlace lists the accepted ones in ItemObjectsOnSceene.
 * Later CountArrival takes in each landing, until the target count reaches zero and ItemIsFound is
 * set.
 */
#include "game/core/finding/find_item_object.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

FindItemObject::FindItemObject(int targetValue, int currentFinding, ItemsToFind itemType, Handle<Object> target,
                               Handle<Label> textCount)
    : targetFindingCount(targetValue),
      currentFindingCount(currentFinding),
      typeOfItem(itemType),
      itemLogoTarget(target),
      TextCount(textCount),
      itemTypeName(EnumName(itemType)) {}

void FindItemObject::UpdateObjectsCount() const {
  if (TextCount) TextCount->SetText(std::to_string(targetFindingCount));
}

bool FindItemObject::IsNamedIn(std::string_view objName) const {
  return Text::Contains(objName, Text::Lower(itemTypeName));
}

bool FindItemObject::CountArrival() {
  // Both counts fall because the target includes those in flight. With a target of 3 and 2 in
  // flight, a landing leaves 2 and 1, so IsWanted still allows exactly one more touch.
  decrementTargetCount();
  decrementCurrentCount();
  UpdateObjectsCount();
  if (targetFindingCount <= 0) ItemIsFound = true;
  return ItemIsFound;
}

void FindItemObject::TickOffLogo() const {
  itemLogoTarget->Get<Image>().SetAlpha(0);
  itemLogoTarget->Child(1).SetOn(true);
  if (TextCount) TextCount->Self().SetOn(false);
}

void FindItemObject::Place(int count, float radius) {
  // A candidate that is refused once stays so, so one pass in random order is a fair draw among the eligible.
  std::vector<Handle<Object>> candidates = AllItemObjects;
  Random::Shuffle(candidates);
  int placed = 0;
  for (const Handle<Object>& candidate : candidates) {
    if (placed < count && TryToPlace(*candidate, radius)) ++placed;
  }
  if (placed >= count) return;

  Log::Error("There is room for only {} of {} {}; add candidates or spread them out", placed, count, itemTypeName);
  // A bush adds one to `placed` but lists each of its berries, so the list's size caps the target.
  // Two bushes of three berries leave a target of 5 unchanged; with nothing placed it drops to 0
  // and the kind counts as found.
  targetFindingCount = std::min(targetFindingCount, static_cast<int>(ItemObjectsOnSceene.size()));
  ItemIsFound = targetFindingCount <= 0;
  UpdateObjectsCount();
}

bool FindItemObject::TryToPlace(Object& candidate, float radius) {
  const bool growsOnBushes = typeOfItem == ItemsToFind::FOREST_BLUEBERRIES;
  if (candidate.IsOn() || (growsOnBushes && !Text::Contains(candidate.Name(), "bush"))) return false;
  if (!Collider::Within(candidate.Position(), radius).empty()) return false;

  candidate.SetOn(true);
  for (const Handle<Object>& item : growsOnBushes ? candidate.Children() : std::vector{Handle(candidate)}) {
    item->SetOn(true);
    ItemObjectsOnSceene.push_back(item);
  }
  return true;
}
