/*
 * Tracks the recipe as a row index and a count of icons used in that row, and animates the card to
 * match. Both counters change at once in SetIngridient, while the shrinking icon and the moving
 * highlight lag behind, so `Wanted` may already name a row that is not yet lit.
 */
#include "game/cafe/pizza/pizza_menu.h"

#include "engine/scene/object.h"

namespace Fendrel::Controllers {

namespace {

constexpr float kShownX = -3.5f;
constexpr Vec2 kGonePosition{-11.55f, 0.95f};
constexpr float kSlideSeconds = 1.2f;
constexpr float kStepSeconds = 0.5f;
constexpr float kIconSeconds = 0.25f;
constexpr Vec2 kHighlightScale{1.9f, 2.05f};
constexpr float kLitRowScale = 1.1f;

}  // namespace

void PizzaMenu::Arrive(const Action& arrived) {
  Self().SetOn(true);
  MoveXTo(*this, kShownX, kSlideSeconds).Ease(Ease::OutBounce).OnComplete([this, arrived] {
    ScaleTo(Self().Child("back_light"), kHighlightScale, kStepSeconds).OnComplete([this, arrived] {
      ScaleIngridientInMenu(kLitRowScale, 0);
      arrived();
    });
  });
}

void PizzaMenu::SetIngridient() {
  const Object& row = Rows().Child(_currProduct);
  Object& icon = row.Child(_iconsUsed++);
  ScaleTo(icon, 0, kIconSeconds).Ease(Ease::OutBounce).OnComplete([&icon] { icon.SetOn(false); });
  if (_iconsUsed < row.ChildCount()) return;

  // The post-increment shrinks the finished row and then steps on. With rows of 2 and 1 icons, the
  // second call moves from row 0 to row 1, and the third leaves `Wanted` empty.
  ScaleIngridientInMenu(1, _currProduct++);
  _iconsUsed = 0;
  if (_currProduct < Rows().ChildCount()) SetNextIngridient();
}

void PizzaMenu::SetNextIngridient() {
  const float y = Rows().Child(_currProduct).Position().y;
  MoveYTo(Self().Child("back_light"), y, kStepSeconds).Ease(Ease::Linear).OnComplete([this] {
    // A quick child can have finished the recipe by now.
    if (Wanted().empty()) return;
    ScaleIngridientInMenu(kLitRowScale, _currProduct);
    NextRowLit.Raise();
  });
}

void PizzaMenu::Leave(Action gone) {
  // The half-second delay lets the last row and its icon finish shrinking before the card slides
  // off.
  MoveTo(*this, kGonePosition, kSlideSeconds).Delay(kStepSeconds).OnComplete(std::move(gone));
}

std::string PizzaMenu::Wanted() const {
  return _currProduct < Rows().ChildCount() ? Rows().Child(_currProduct).Name() : std::string();
}

bool PizzaMenu::IsContainingValue(const std::string& topping) const {
  const int row = Rows().Child(topping).SiblingIndex();
  // At row 1 with no icon used yet, row 0 gives true and row 1 gives false.
  return row < _currProduct || (row == _currProduct && _iconsUsed > 0);
}

Object& PizzaMenu::Rows() const { return Self().Child("ingredients"); }

void PizzaMenu::ScaleIngridientInMenu(float scale, int index) {
  const std::string& topping = Rows().Child(index).Name();
  for (const char* list : {"ingridient_name", "substrates", "ingredients"}) {
    ScaleTo(Self().Child(list).Child(topping), scale, kStepSeconds).Ease(Ease::Linear);
  }
}

}  // namespace Fendrel::Controllers
