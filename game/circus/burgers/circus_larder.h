#pragma once

#include "engine/scene/component.h"
#include "game/circus/burgers/circus_sorter_order.h"

// The kitchen's bowls of ingredients. Its children are the sources, whose names hold the words of an ingredient and of
// the dishes that it serves. Fields: `foodPartsParent`, switched off, with a loose part for each ingredient of each
// dish.
class CircusLarder : public Component {
 public:
  // What a press on that object asks for; none unless it is a source for this dish.
  std::optional<CircusSorterIngridient> IngridientAt(const Object& object, const CircusSorterOrder& order) const;
  Object& GetOrderIngridient(CircusSorterIngridient ingridient, const CircusSorterOrder& order) const;

  // Fades the part of that name in under the pointer; none while it is in use.
  Handle<Object> GetDraggableFoodPart(std::string_view name, int spriteOrder);
  // Fades it out, and then has it to give again.
  void ReturnDraggableFoodPart(Object& part);

  void ListFields(Fields& fields) override;

 private:
  Handle<Object> _foodPartsParent;
};
