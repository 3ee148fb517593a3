#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "game/forest/barbecue/idle_hint.h"

class BarbecueGrillCap;
class BarbecueOrderSticker;
class BarbecueSkewer;
class ForestSorterController;
class ForestSorterCustomer;

BOOST_DEFINE_ENUM_CLASS(ForestSorterGrillState, NONE, STATE_GET_SKEWER, STATE_INGREDIENTS_SELECTION, STATE_OPEN_GRILL,
                        STATE_SKEWER_TO_GRILL, STATE_CLOSE_GRILL, STATE_ROAST_BARBECUE, STATE_CHOOSE_SAUCE,
                        STATE_SPREAD_SAUCE, STATE_BARBECUE_IS_READY, STATE_GIVE_ORDER_TO_CUSTOMER)

// Walks the child through one order: thread the pieces, roast them, rub the sauce on, and hand the skewer over.
class ForestSorterGrill : public Owner {
 public:
  ForestSorterGrill(ForestSorterCustomer& customer, const Object& points, const Object& grill,
                    BarbecueOrderSticker& sticker, ForestSorterController& fController);

  void ForestGrillUpdate();

  ForestSorterGrillState GetForestGrillState() const { return _grillState; }
  void SetForestGrillState(ForestSorterGrillState state) { _grillState = state; }

 private:
  // Of the skewer on the board.
  static constexpr float kLyingAngle = -59.2f;

  // What the pointer is over, and the same only in the frame of a press.
  static Handle<Object> Touched();
  static Handle<Object> Pressed();
  static void SetTouchable(const std::vector<Handle<Object>>& objects, bool touchable);

  void GetSkewer();
  void PresentOrder();

  void SelectIngredients();
  void IngredientsSelectionController(Object& touched);
  // The bowl of the first piece that is still missing, if one is.
  Handle<Object> FindFirstOrderIngredient() const;
  std::optional<std::string> OrderEntryFor(const Object& ingredient) const;
  bool IsTouchedComponentInOrder(const Object& touched) const { return OrderEntryFor(touched).has_value(); }
  bool IsTouchedComponentOnSkewer(const Object& touched) const;
  void CommentOnMistake(const Object& touched) const;
  void GetNecessaryIngredient(Object& ingredient, const std::string& entry);
  Routine OpenGrill(bool afterLongPiece);

  void AwaitTapOnCap();
  Routine Roast();
  Routine AnnounceSauces();

  // These are in forest_sorter_grill_serving.cpp.
  void ChooseSauce();
  void BeginSpreading();
  void SpreadSauce();
  void FinishSpreading();
  void TouchToCustomerController();
  void DragToCustomerController();
  void TakeSkewer();
  void DropSkewer();
  void HandOver(float stickerHeight);
  const std::string& Sauce() const;
  Vec2 PointOnSkewer(std::string_view name) const;

  Handle<ForestSorterController> _fController;
  Handle<ForestSorterCustomer> _customer;
  Handle<BarbecueOrderSticker> _helpSticker;
  Handle<BarbecueGrillCap> _grillCap;
  Handle<Object> _skewerPool;
  Handle<Object> _saucesPool;
  Handle<Object> _selectionIngredientsPoint;
  Handle<Object> _grilRoastPoint;
  // The bowls.
  std::vector<Handle<Object>> _allingredients;

  ForestSorterGrillState _grillState = ForestSorterGrillState::NONE;
  Handle<BarbecueSkewer> _skewer;
  // The bowls that pieces were taken from.
  std::vector<Handle<Object>> _ingredientsOnSkewer;
  bool _foodGoingToSkewer = false;
  // Where the finger that drags the skewer last was, on the screen.
  std::optional<Vec2> _prevMousePos;
  BarbecueIdleHint _hint;
};
