#pragma once

#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "game/fair/cakes/fair_sorter_order.h"

class Sprite;

// One sponge with all that can be put on it: the children "Cream", "Glaze", "Ingredients" (one child a fruit) and
// "CreamOutline", which start transparent. Fields: `blackCornSprite`, `whiteCornSprite`, `prints`.
class CakeLayerView : public Component {
 public:
  // Each fades in over `seconds`, or shows at once.
  void ShowCorn(FairSorterCorn corn, float seconds = 0);
  void ShowCream(FairSorterCream cream, float seconds = 0);
  // The shine and sprinkles of a finished cream.
  void ShowGlaze(float seconds = 0);
  void ShowFruit(FairSorterIngredient fruit, float seconds = 0);
  void ShowPrint(FairSorterPrint print, float seconds = 0);
  void ShowOutline(float seconds = 0);

  void ShowCakeCreamLayer(const CakeLayer<FairSorterCream>& layer);
  void ShowCakePrintLayer(const CakeLayer<FairSorterPrint>& layer);

  // None if the list lacks it.
  PictureRef GetCreamPrint(FairSorterPrint print) const;

  Sprite& Corn() const;
  // The cream, or the print.
  Sprite& Cream() const;
  Sprite& Glaze() const;
  Object& Fruit(FairSorterIngredient fruit) const;
  Sprite& Outline() const;

  void ListFields(Fields& fields) override;

 private:
  void Reveal(Sprite& sprite, Color color, float seconds);

  PictureRef _blackCornSprite;
  PictureRef _whiteCornSprite;
  std::vector<PictureRef> _prints;
};

// Shows a whole order on an object whose children are layers, bottom first.
void ShowFood(Object& cake, const FairSorterOrder& order);
