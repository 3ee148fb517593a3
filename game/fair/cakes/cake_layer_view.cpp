/*
 * Shows the parts of one cake layer by tinting sprites that are already among its children. The
 * Show methods choose a picture or colour and pass it to Reveal, which fades the tint in or sets
 * it at once. Cream and print share one sprite, so a layer shows one or the other. ShowFood fills
 * a whole cake from an order by way of the two layer methods.
 */
#include "game/fair/cakes/cake_layer_view.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"

void CakeLayerView::ListFields(Fields& fields) {
  fields.Required("blackCornSprite", _blackCornSprite);
  fields.Required("whiteCornSprite", _whiteCornSprite);
  fields.Required("prints", _prints);
}

Sprite& CakeLayerView::Corn() const { return Self().Get<Sprite>(); }

Sprite& CakeLayerView::Cream() const { return Self().Child("Cream").Get<Sprite>(); }

Sprite& CakeLayerView::Glaze() const { return Self().Child("Glaze").Get<Sprite>(); }

Sprite& CakeLayerView::Outline() const { return Self().Child("CreamOutline").Get<Sprite>(); }

// Some child of "Ingredients" must have the fruit's word in its name, since the result is used
// without a check.
Object& CakeLayerView::Fruit(FairSorterIngredient fruit) const {
  return *Extensions::FindByNamePartToLowerInChildren(Self().Child("Ingredients"), EnumWord(fruit));
}

void CakeLayerView::ShowCorn(FairSorterCorn corn, float seconds) {
  Corn().Show(corn == FairSorterCorn::CORN_WHITE ? _whiteCornSprite : _blackCornSprite);
  Reveal(Corn(), kWhite, seconds);
}

void CakeLayerView::ShowCream(FairSorterCream cream, float seconds) {
  Reveal(Cream(), GetNeededCreamColor(cream), seconds);
}

void CakeLayerView::ShowGlaze(float seconds) { Reveal(Glaze(), kWhite, seconds); }

void CakeLayerView::ShowFruit(FairSorterIngredient fruit, float seconds) {
  for (const Handle<Sprite>& sprite : Fruit(fruit).AllInTree<Sprite>()) Reveal(*sprite, kWhite, seconds);
}

// The first picture that stands for the print wins, so the order of `prints` matters if two of
// them match.
PictureRef CakeLayerView::GetCreamPrint(FairSorterPrint print) const {
  const auto found =
      std::ranges::find_if(_prints, [print](const PictureRef& picture) { return StandsFor(picture->Name(), print); });
  return found == _prints.end() ? nullptr : *found;
}

// The print takes the place of the cream's picture, and the white tint leaves it in its own
// colours.
void CakeLayerView::ShowPrint(FairSorterPrint print, float seconds) {
  Cream().Show(GetCreamPrint(print));
  Reveal(Cream(), kWhite, seconds);
}

void CakeLayerView::ShowOutline(float seconds) { Reveal(Outline(), kWhite, seconds); }

// Zero and negative times both set the colour at once, without a tween.
void CakeLayerView::Reveal(Sprite& sprite, Color color, float seconds) {
  if (seconds > 0) {
    ColorTo(sprite, color, seconds);
  } else {
    sprite.SetTint(color);
  }
}

void CakeLayerView::ShowCakeCreamLayer(const CakeLayer<FairSorterCream>& layer) {
  ShowCorn(layer.corn);
  ShowCream(layer.creamChosen);
  ShowGlaze();
  ShowFruit(layer.ingridient);
}

void CakeLayerView::ShowCakePrintLayer(const CakeLayer<FairSorterPrint>& layer) {
  ShowCorn(layer.corn);
  ShowPrint(layer.creamChosen);
  ShowOutline();
}

// The print goes on the child after the last cream layer: two cream layers fill children 0 and 1,
// and the print child 2. Without cream layers it goes on child 0. The cake needs a child for each
// of them.
void ShowFood(Object& cake, const FairSorterOrder& order) {
  int index = 0;
  for (const auto& layer : order.creamLayers) cake.Child(index++).Get<CakeLayerView>().ShowCakeCreamLayer(layer);
  cake.Child(index).Get<CakeLayerView>().ShowCakePrintLayer(order.printLayer);
}
