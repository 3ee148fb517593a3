#pragma once

#include <vector>

#include "game/forest/finder/forest_stretch.h"

class Bush;
class ForestFindItem;

// A stretch with one type of berry on each of its `bushes`, and every mushroom of the catalogue in one of its
// `mushroomContainers`, all in random places.
class NewForestPart : public ForestStretch {
 public:
  void ActivateObjects() override;
  void ClearPart() override;

  void ListFields(Fields& fields) override;

 private:
  void SetBarries();
  void SetMushrooms();

  std::vector<Handle<Bush>> _bushes;
  std::vector<Handle<ForestFindItem>> _mushroomContainers;
};
