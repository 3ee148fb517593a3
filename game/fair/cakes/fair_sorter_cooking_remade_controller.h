#pragma once

#include <string_view>

#include "game/core/level/base_scene_controller.h"
#include "game/fair/cakes/fair_sorter_order.h"

class CakePantry;
class CakePrintMenu;
class CakeRecipeCard;
class CakeStand;
class Particles;

BOOST_DEFINE_ENUM_CLASS(FairCookingState, STATE_TAKING_CORN, STATE_TAKING_INGREDIENTS, STATE_CHOOSING_CREAM_COLOR,
                        STATE_DRAWING_CREAM, STATE_DRAWING_ROSES, STATE_CHOOSING_PRINT, STATE_DRAWING_PRINT,
                        STATE_ALL_DONE)

// The cake kitchen: sponge, cream and fruit for each layer, then a sponge with a print, and back to the counter.
// A cake is always finished, also when the time has run out.
// Fields: `pantry`, `tableStarting`, `helperTable`, `printsHolder`, `sparkles`, `draggableOverlayingOrder` (1000).
class FairSorterCookingRemadeController : public BaseSceneController {
 public:
  FairCookingState State() const { return _state; }
  // 0 is the bottom one.
  int CurrentLayer() const { return _currentLayer; }

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void SUpdate() override;

  const FairSorterOrder& Order() const { return _trip.order.value(); }
  const CakeLayer<FairSorterCream>& Layer() const { return Order().creamLayers.at(_currentLayer); }

  // Each begins a step: on the card, with a line and with a hint.
  void AskForCorn();
  void AskForCream();
  void AskForFruit();
  void AskForPrint();
  void AskToRub(FairCookingState state, std::string_view line);
  void HintToBring(const Object& thing);

  void OnPressed(Object& touched);
  void PickUp(Object& piece);
  void LetGo(bool overCake);
  void LetGoOfCorn(Object& corn, bool overCake);
  void LetGoOfFruit(Object& piece, bool overCake);
  void ChooseCream(const Object& pot);
  void ChoosePrint(const Object& print);
  void FollowRubbing();
  void OnPaintingFinishedHandler();
  void OnDrawingPrintFinishedHandler();

  Handle<CakePantry> _pantry;
  Handle<CakeStand> _tableStarting;
  Handle<CakeRecipeCard> _helperTable;
  Handle<CakePrintMenu> _printsHolder;
  Handle<Particles> _sparkles;
  int _draggableOverlayingOrder = 1000;

  CakeTrip _trip;
  FairCookingState _state = FairCookingState::STATE_TAKING_CORN;
  int _currentLayer = 0;
  int _startDraggableOrder = 0;
};
