#pragma once

#include <map>

#include "engine/scene/object.h"
#include "game/circus/burgers/circus_sorter_order.h"
#include "game/circus/burgers/circus_sorter_tab.h"

// The steps of the ordered dish, shown twice: outlined in the side tab, and ticked off in the order list.
// Fields: `tab`; `orderList`, and `note`, the template of its entries, with a "FoodIcon" and an "Image_Mark";
// `steps`, the name and icon of every bun half, sauce and ingredient, where a dish's own entry comes before a common
// one.
class CircusRecipe : public Component {
 public:
  void Show(const CircusSorterOrder& order);
  CircusSorterTab& Tab() const { return *_tab; }

  // Each ticks its step off and moves the outline on; after the top bun, the tab leaves.
  void BottomBunDone() { StepDone(0); }
  void SauceDone() { StepDone(1); }
  void IngridientDone(CircusSorterIngridient ingridient);
  void TopBunDone();

  // Only the outlined ingredient may go on the bun.
  bool IsIngridientRequested(CircusSorterIngridient ingridient) const;

  void ListFields(Fields& fields) override;

 private:
  const CircusSorterTab::Info& GetInfoByFood(CircusSorterFoodType foodType, const std::string& part) const;
  void StepDone(int step);
  void MarkAsDone(int step);

  Handle<CircusSorterTab> _tab;
  Handle<Object> _orderList;
  Template _note;
  std::map<std::string, CircusSorterTab::Info> _steps;

  std::vector<CircusSorterIngridient> _ingridients;
};
