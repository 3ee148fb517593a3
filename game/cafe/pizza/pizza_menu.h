#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Fendrel::Controllers {

// A recipe card, which keeps the child's place in the recipe. Its child "ingredients" holds a row of icons for each
// topping, named after it; "ingridient_name" and "substrates" hold a label and a pad of the same name.
class PizzaMenu : public Component {
 public:
  // The highlight has moved on to a further row.
  Event<> NextRowLit;

  // Bounces onto the table and lights the first row.
  void Arrive(const Action& arrived);
  // Uses up one icon of the wanted topping, and moves on if that was its last.
  void SetIngridient();
  void Leave(Action gone);

  // The topping to add next; empty once the recipe is complete.
  std::string Wanted() const;
  // One or more of its icons have been used up.
  bool IsContainingValue(const std::string& topping) const;

 private:
  Object& Rows() const;
  void SetNextIngridient();
  void ScaleIngridientInMenu(float scale, int index);

  // The row, and the icons used in it.
  int _currProduct = 0;
  int _iconsUsed = 0;
};

}  // namespace Fendrel::Controllers
