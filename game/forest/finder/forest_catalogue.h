#pragma once

#include <map>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "game/core/finding/items_to_find.h"

// How each berry and mushroom looks. It stands above everything that is dressed from it.
// Fields: `sheet`, `berryBushes` and `mushroomTypes` (in the order of dressing), and `kinds`.
class ForestCatalogue : public Component {
 public:
  static ForestCatalogue& Above(const Object& object);

  const std::vector<ItemsToFind>& GetBarriesTypes() const { return _berryBushes; }
  const std::vector<ItemsToFind>& GetMushroomTypes() const { return _mushroomTypes; }

  // These throw for a type that is not listed.
  PictureRef GetItemSprite(ItemsToFind type) const { return _sheet.at(_kinds.at(type).sprite); }
  PictureRef GetBushSprite(ItemsToFind type) const { return _kinds.at(type).bush; }
  float GetItemScale(ItemsToFind type) const { return _kinds.at(type).scale; }
  float GetItemColliderRadius(ItemsToFind type) const { return _kinds.at(type).radius; }

  void ListFields(Fields& fields) override;

 private:
  struct Kind {
    void ListFields(Fields& fields);

    // Its place in the sheet.
    int sprite = 0;
    float scale = 1;
    float radius = 1;
    PictureRef bush;
  };

  std::vector<PictureRef> _sheet;
  std::vector<ItemsToFind> _berryBushes;
  std::vector<ItemsToFind> _mushroomTypes;
  std::map<ItemsToFind, Kind> _kinds;
};
