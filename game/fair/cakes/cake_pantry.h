#pragma once

#include "engine/scene/component.h"
#include "game/fair/cakes/fair_sorter_order.h"

// What a cake is made from: two piles of sponges, top one first; the pots of cream and the boxes of fruit, each named
// after its member. Fields: `whiteCornsParent`, `blackCornsParent`, `creamsParent`, `ingridientsParent`.
class CakePantry : public Component {
 public:
  bool IsCorn(const Object& object) const;
  bool IsPot(const Object& object) const;
  bool IsBox(const Object& object) const;

  // None when that pile is empty.
  Handle<Object> TopCorn(FairSorterCorn corn) const;
  Object& Pot(FairSorterCream cream) const;
  Object& Box(FairSorterIngredient fruit) const;

  // Lets only the top sponge of each pile be taken.
  void UpdateCornColliders();
  // Grows or shrinks the light behind a pot.
  void DrawCreamOutline(FairSorterCream cream, bool lit);

  // A new piece of that box's fruit, to be carried; and its end.
  Object& TakeFruit(Object& box);
  void FadeAway(Object& piece);

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { UpdateCornColliders(); }

  Handle<Object> _whiteCornsParent;
  Handle<Object> _blackCornsParent;
  Handle<Object> _creamsParent;
  Handle<Object> _ingridientsParent;
};
