/*
 * Turns an order into a visible dish by switching on the matching ready-made parts and stacking
 * the ingredients, and can raise or lower the result.
 */
#include "game/circus/burgers/circus_food_picture.h"

#include "engine/engine.h"
#include "game/circus/burgers/circus_sorter_order.h"

namespace {

constexpr std::array kGroups{"buns", "sauce", "ingridients"};

}  // namespace

void CircusFoodPicture::LoadOrder(const CircusSorterOrder& order) {
  for (const char* group : kGroups) {
    // All parts go off first, so a picture that showed another order before keeps nothing of it.
    for (const Handle<Object>& part : Self().Child(group).Children()) part->SetOn(false);
  }
  Self().Child("buns").Child(order.PartName(order.bunsColor)).SetOn(true);
  Self().Child("sauce").Child(order.PartName(order.sauce)).SetOn(true);
  int layer = 0;
  for (const CircusSorterIngridient ingridient : order.ingridients) {
    Object& part = Self().Child("ingridients").Child(order.PartName(ingridient));
    part.SetOn(true);
    part.SetLocalPosition(CircusSorterOrder::LayerPlace(layer));
    // They share one sprite order, so the nearer one is drawn on top.
    part.SetLocalDepth(-static_cast<float>(layer++));
  }
}

void CircusFoodPicture::Lift(float height, float seconds) {
  for (const char* name : kGroups) {
    Object& group = Self().Child(name);
    // The target is relative to the present height, so a call in mid-move would count from there.
    MoveLocalYTo(group, group.LocalPosition().y + height, seconds);
  }
}
