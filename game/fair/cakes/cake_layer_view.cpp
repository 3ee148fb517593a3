#include "game/fair/cakes/cake_layer_view.h"

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"

void CakeLayerView::ListFields(Fields& fields) {
  fields.Required("blackCornSprite", _blackCornSprite);
  fields.Required("whiteCornSprite", _whiteCornSprite);
  fields.Required("prints", _prints);
}

Sprite& CakeLayerView::Corn() const { return Self().Get<Sprite>(); }

Sprite& CakeLayerView::Cream() const { return Self().Child("Cream").Get<Sprite>(); }

Sprite& CakeLayerView::Outline() const { return Self().Child("CreamOutline").Get<Sprite>(); }

Object& CakeLayerView::Fruit(FairSorterIngredient fruit) const {
  return *Extensions::FindByNamePartToLowerInChildren(Self().Child("Ingredients"), CakeWord(fruit));
}

void CakeLayerView::ShowCorn(FairSorterCorn corn, float seconds) {
  Corn().Show(corn == FairSorterCorn::CORN_WHITE ? _whiteCornSprite : _blackCornSprite);
  Reveal(Corn(), kWhite, seconds);
}

void CakeLayerView::ShowCream(FairSorterCream cream, float seconds) {
  Reveal(Cream(), GetNeededCreamColor(cream), seconds);
}

void CakeLayerView::ShowFruit(FairSorterIngredient fruit, float seconds) {
  for (const Handle<Sprite>& sprite : Fruit(fruit).AllInTree<Sprite>()) Reveal(*sprite, kWhite, seconds);
}

void CakeLayerView::ShowPrint(FairSorterPrint print, float seconds) {
  const auto found =
      std::ranges::find_if(_prints, [print](const PictureRef& picture) { return StandsFor(picture->Name(), print); });
  Cream().Show(found == _prints.end() ? nullptr : *found);
  Reveal(Cream(), kWhite, seconds);
}

void CakeLayerView::ShowOutline(float seconds) { Reveal(Outline(), kWhite, seconds); }

void CakeLayerView::Reveal(Sprite& sprite, Color color, float seconds) {
  if (seconds > 0) {
    ColorTo(sprite, color, seconds);
  } else {
    sprite.SetTint(color);
  }
}

void ShowWholeCake(Object& cake, const FairSorterOrder& order) {
  int index = 0;
  for (const CakeLayer<FairSorterCream>& layer : order.creamLayers) {
    CakeLayerView& view = cake.Child(index++).Get<CakeLayerView>();
    view.ShowCorn(layer.corn);
    view.ShowCream(layer.creamChosen);
    view.ShowFruit(layer.ingridient);
  }
  CakeLayerView& top = cake.Child(index).Get<CakeLayerView>();
  top.ShowCorn(order.printLayer.corn);
  top.ShowPrint(order.printLayer.creamChosen);
  top.ShowOutline();
}
