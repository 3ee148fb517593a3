/*
 * Shows a random few of the things already placed in each pool, and hides them again. Both kinds
 * of pool go through ShowSome, which takes the candidates, the room one needs and the function
 * that shows it. ShowSome passes over things that are already on, so ClearPart has to run between
 * two fillings of the same stretch.
 */
#include "game/forest/finder/forest_part.h"

#include "engine/engine.h"

namespace {

constexpr int kShownOfAPool = 2;
constexpr float kMushroomRoom = 0.32f;
constexpr float kBushRoom = 0.4f;

void Show(Object& thing) {
  thing.SetOn(true);
  // One that was found before has lost its touch area.
  if (const Handle<Collider> collider = thing.Find<Collider>()) collider->SetEnabled(true);
}

void ShowBush(Object& bush) {
  Show(bush);
  for (const Handle<Object>& berry : bush.Children()) Show(*berry);
}

// The list is taken by value, so the shuffle does not disturb the caller's order.
void ShowSome(std::vector<Handle<Object>> candidates, float room, void (*show)(Object&)) {
  Random::Shuffle(candidates);
  int shown = 0;
  for (const Handle<Object>& candidate : candidates) {
    // A collider within `room` of the spot rules the candidate out, so a crowded pool may show one
    // thing or none instead of two.
    if (candidate->IsOn() || !Collider::Within(candidate->Position(), room).empty()) continue;
    show(*candidate);
    if (++shown == kShownOfAPool) return;
  }
}

void ActivateMushrooms(const Object& poolParent) { ShowSome(poolParent.Children(), kMushroomRoom, Show); }

void ActivateBarries(const Object& poolParent) {
  std::vector<Handle<Object>> bushes = poolParent.Children();
  std::erase_if(bushes, [](const Handle<Object>& each) { return !Text::Contains(each->Name(), "bush"); });
  ShowSome(bushes, kBushRoom, ShowBush);
}

void ClearPartMushroomsObjects(const Object& pool) {
  for (const Handle<Object>& mushroom : pool.Children()) mushroom->SetOn(false);
}

void ClearPartBarriesObjects(const Object& pool) {
  for (const Handle<Object>& bush : pool.Children()) {
    bush->SetOn(false);
    for (const Handle<Object>& berry : bush->Children()) berry->SetOn(false);
  }
}

}  // namespace

void ForestPart::ListFields(Fields& fields) {
  fields.Required("mushrooms", _mushrooms);
  fields.Required("barries", _barries);
}

void ForestPart::ActivateObjects() {
  // Pools are filled in turn and an earlier one may take the room of a later one, so the shuffle
  // varies which comes first. Mushrooms still go before berries.
  Random::Shuffle(_mushrooms);
  for (const Handle<Object>& pool : _mushrooms) ActivateMushrooms(*pool);
  Random::Shuffle(_barries);
  for (const Handle<Object>& pool : _barries) ActivateBarries(*pool);
}

void ForestPart::ClearPart() {
  for (const Handle<Object>& pool : _mushrooms) ClearPartMushroomsObjects(*pool);
  for (const Handle<Object>& pool : _barries) ClearPartBarriesObjects(*pool);
}
