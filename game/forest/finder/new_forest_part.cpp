/*
 * Fills a stretch with the berries and mushrooms of the ForestCatalogue above it, and empties it
 * again. Berries are spread by shuffling the bushes and giving them the types in order, mushrooms
 * by drawing an empty container for each type.
 */
#include "game/forest/finder/new_forest_part.h"

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"
#include "game/forest/finder/bush.h"
#include "game/forest/finder/forest_catalogue.h"
#include "game/forest/finder/forest_find_item.h"

namespace {

constexpr std::size_t kBerryTypes = 8;
constexpr std::size_t kMushroomTypes = 9;

}  // namespace

void NewForestPart::ListFields(Fields& fields) {
  fields.Required("bushes", _bushes);
  fields.Required("mushroomContainers", _mushroomContainers);
  fields.Check(_bushes.size() <= kBerryTypes, "there are berries for only eight bushes");
  fields.Check(_mushroomContainers.size() >= kMushroomTypes, "each of the nine mushrooms needs a container");
}

void NewForestPart::ActivateObjects() {
  SetBarries();
  SetMushrooms();
}

void NewForestPart::ClearPart() {
  for (const Handle<Bush>& bush : _bushes) bush->ResetBarries();
  for (const Handle<ForestFindItem>& container : _mushroomContainers) container->ResetTypeItem();
}

void NewForestPart::SetBarries() {
  const std::vector<ItemsToFind>& types = ForestCatalogue::Above(Self()).GetBarriesTypes();
  Random::Shuffle(_bushes);
  // There must be a type for each bush, since `at` throws beyond the end. With six bushes, the
  // types from index 6 on are left out this time.
  for (std::size_t i = 0; i < _bushes.size(); ++i) _bushes[i]->ResetBush(types.at(i));
}

void NewForestPart::SetMushrooms() {
  std::vector<Handle<ForestFindItem>> vacant = _mushroomContainers;
  // Containers still in use are passed over. With just nine containers, a single occupied one
  // would leave eight for nine mushrooms, so ClearPart has to come before a refill.
  std::erase_if(vacant, [](const Handle<ForestFindItem>& container) { return !container->IsEmpty(); });
  for (const ItemsToFind type : ForestCatalogue::Above(Self()).GetMushroomTypes()) {
    Extensions::EraseRandomGot(vacant)->InitTypeItem(type, true);
  }
}
