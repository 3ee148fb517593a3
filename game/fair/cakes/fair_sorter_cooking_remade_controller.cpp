/*
 * Builds the ordered cake as a chain of steps, with `_state` naming the one that is open. The
 * AskFor methods open a step and show it on the card, SUpdate passes touches to the handler that
 * fits the state, and a right choice opens the next step. A cream layer goes through sponge,
 * cream, rubbing and fruit; the last layer goes through sponge, print and rubbing. The stand
 * reports the end of rubbing through a callback. `_currentLayer` moves on only when the right
 * fruit lands, and the card, the order and the hints are all read through it.
 */
#include "game/fair/cakes/fair_sorter_cooking_remade_controller.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/core/hud/game_hud.h"
#include "game/core/progress/age_controller.h"
#include "game/core/sound/audio_player.h"
#include "game/core/tutorial/gestures.h"
#include "game/fair/cakes/cake_layer_view.h"
#include "game/fair/cakes/cake_pantry.h"
#include "game/fair/cakes/cake_print_menu.h"
#include "game/fair/cakes/cake_recipe_card.h"
#include "game/fair/cakes/cake_stand.h"

using enum FairCookingState;
using Kitchen = FairSorterCookingRemadeController;

namespace {

constexpr GameHud::Setup kHud{.timerHidden = {350, 115}, .timerShown = {350, -10}};
constexpr Vec2 kTimerExit{343, 115};
constexpr float kCardFadeSeconds = 0.5f;
constexpr float kReturnSeconds = 0.5f;
constexpr float kSecondsToAdmire = 3;
// The share of the way to the finger that a fruit would make in a second.
constexpr float kFruitFollowRate = 10;

constexpr float kDragHintSeconds = 2;
constexpr float kRubHintSeconds = 3;
constexpr float kRubHintDelay = 5;
constexpr int kRubHintPoints = 9;
constexpr Vec2 kRubHintReach{0.5f, 0};

constexpr char kRubbingSound[] = "mayonez";
constexpr char kChoiceSound[] = "vubor nyjnux predmetov";

// Older children drag a piece to the cake; for younger ones a tap is enough, and SUpdate treats it
// as a drop on the cake.
bool ChildDrags() { return AgeController::IsAge(Age::AGE_FIVE_PLUS); }

// The result serves AskForCorn as the time to wait before its next line.
float Say(std::string_view line) { return AudioPlayer::Instance().PlaySpeech(line); }

FairSorterOrder DefaultOrder() {
  using enum FairSorterCorn;
  using enum FairSorterIngredient;
  using enum FairSorterCream;
  return {{{CORN_BLACK, INGREDIENT_RASPBERRY, CREAM_BLACK},
           {CORN_WHITE, INGREDIENT_STRAWBERRY, CREAM_WHITE},
           {CORN_BLACK, INGREDIENT_BLUEBERRY, CREAM_PURPLE}},
          {CORN_WHITE, INGREDIENT_PINEAPPLE, FairSorterPrint::Print_1}};
}

}  // namespace

void Kitchen::ListFields(Fields& fields) {
  BaseSceneController::ListFields(fields);
  fields.Required("pantry", _pantry);
  fields.Required("tableStarting", _tableStarting);
  fields.Required("helperTable", _helperTable);
  fields.Required("printsHolder", _printsHolder);
  fields.Required("sparkles", _sparkles);
  fields.Optional("draggableOverlayingOrder", _draggableOverlayingOrder);
}

void Kitchen::OnCreate() {
  _trip = CakeTrip::Read();
  // Order() takes the value of the optional, which throws when there is none, so this has to come
  // before OnStart asks for the first sponge.
  if (!_trip.order) _trip.order = DefaultOrder();

  const Handle<GameHud> hud = GameHud::Open(*this, kHud);
  // The end of the time only takes the timer away; no step is cut short.
  hud->TimeIsOver.Add(*this, [hud] { hud->StopTimer(kTimerExit); });
  hud->ContinueTimer();
}

void Kitchen::OnStart() { AskForCorn(); }

void Kitchen::OnDestroy() {
  // A scene that goes in the middle of a drag gets no mouseUp, so FollowRubbing could not stop the
  // sound.
  if (mouseDrag) AudioPlayer::Instance().Stop(kRubbingSound);
}

void Kitchen::AskForCorn() {
  _state = STATE_TAKING_CORN;
  const FairSorterCorn corn = Order().CornOf(_currentLayer);
  _helperTable->Image(_currentLayer).ShowCorn(corn, kCardFadeSeconds);
  // The pantry may have no such sponge to offer, and then the step opens without a hint.
  if (const Handle<Object> top = _pantry->TopCorn(corn)) HintToBring(*top);
  if (_currentLayer == 1) {
    // Praise for the first layer comes first; a child who has gone on meanwhile need not be asked.
    After(Say("zb-110"), Clock::Game, [this] {
      if (_state == STATE_TAKING_CORN) Say("zb-105");
    });
  } else {
    Say("zb-105");
  }
}

void Kitchen::AskForCream() {
  _state = STATE_CHOOSING_CREAM_COLOR;
  CakeLayerView& image = _helperTable->Image(_currentLayer);
  image.ShowCream(Layer().creamChosen, kCardFadeSeconds);
  // The card shows cream and glaze together, while the cake gets its glaze only after the cream
  // has been rubbed on.
  image.ShowGlaze(kCardFadeSeconds);
  ShowFingerTutorial(Tap(_pantry->Pot(Layer().creamChosen)).SetLoops(kForever));
  Say("zb-107");
}

void Kitchen::AskForFruit() {
  _state = STATE_TAKING_INGREDIENTS;
  _helperTable->Image(_currentLayer).ShowFruit(Layer().ingridient, kCardFadeSeconds);
  HintToBring(_pantry->Box(Layer().ingridient));
  Say("zb-109");
}

void Kitchen::AskForPrint() {
  _state = STATE_CHOOSING_PRINT;
  // In the print layer `creamChosen` holds a print.
  const FairSorterPrint print = Order().printLayer.creamChosen;
  _helperTable->Image(_currentLayer).ShowPrint(print, kCardFadeSeconds);
  // The hint waits for the menu's callback, as it points at one of the prints in it. That child is
  // found by the enumerator's exact name, such as "Print_1".
  _printsHolder->Show(
      [this, print] { ShowFingerTutorial(Tap(_printsHolder->Self().Child(EnumName(print))).SetLoops(kForever)); });
  Say("zb-112");
}

void Kitchen::AskToRub(FairCookingState state, std::string_view line) {
  _state = state;
  // All nine points begin half a unit left of the cake's top, and the odd ones are then moved a
  // whole unit right. Points 0, 2, 4, 6 and 8 are thus at -0.5 and points 1, 3, 5 and 7 at +0.5,
  // which makes a level stroke to and fro.
  std::vector<Vec2> zigzag(kRubHintPoints, _tableStarting->TopPosition() - kRubHintReach);
  for (int turn = 1; turn < kRubHintPoints; turn += 2) zigzag[turn] += kRubHintReach * 2.f;
  ShowFingerTutorial(Drag(zigzag, kRubHintSeconds).SetLoops(kForever), {}, kRubHintDelay);
  Say(line);
}

void Kitchen::OnPaintingFinishedHandler() {
  // The finger may still be down, and once the state changes FollowRubbing no longer runs to stop
  // the sound.
  AudioPlayer::Instance().Stop(kRubbingSound);
  _pantry->DrawCreamOutline(Layer().creamChosen, false);
  _tableStarting->AddGlaze();
  AskForFruit();
}

void Kitchen::OnDrawingPrintFinishedHandler() {
  AudioPlayer::Instance().Stop(kRubbingSound);
  // OnPressed has no branch for this state, so touches do nothing while the cake is admired.
  _state = STATE_ALL_DONE;
  HideFingerTutorial();
  _tableStarting->AddOutline();
  _sparkles->Play();
  _helperTable->Image(_currentLayer).ShowOutline(kCardFadeSeconds);
  _helperTable->ShowHelper(false);
  Say("zb-45");
  After(kSecondsToAdmire, Clock::Real, [this] { _trip.CarryTo(Mirel::Scenes::FairSorter); });
}

void Kitchen::HintToBring(const Object& thing) {
  if (ChildDrags()) {
    ShowFingerTutorial(DragNDrop(thing, _tableStarting, kDragHintSeconds).SetLoops(kForever));
  } else {
    ShowFingerTutorial(Tap(thing).SetLoops(kForever));
  }
}

void Kitchen::SUpdate() {
  if (_state == STATE_DRAWING_CREAM || _state == STATE_DRAWING_PRINT) return FollowRubbing();
  // A press can fill `draggableObject`, so the code below already handles the piece in the same
  // frame.
  if (const Handle<Collider> touched = mouseDown ? TouchedColliderWorld() : nullptr) OnPressed(*touched);
  if (!draggableObject) return;

  const Vec2 position = draggableObject->Position();
  if (!ChildDrags()) {
    // In tap mode the piece is let go in the frame it was picked up, as if over the cake, and only
    // its kind is judged.
    LetGo(true);
  } else if (mouseUp) {
    LetGo(_tableStarting->Catches(Pointer::WorldPosition()));
  } else if (_state == STATE_TAKING_CORN) {
    // A sponge moves by as much as the finger does and so keeps the spot where it was gripped; a
    // fruit glides towards the finger instead.
    draggableObject->SetPosition(position + GetMouseDeltaWorld());
  } else {
    // At 60 frames a second the share is 10 / 60, a sixth of the way. The cap matters for frames
    // longer than 0.1 seconds, which would carry the fruit past the finger.
    const float share = std::min(kFruitFollowRate * Frame::Delta(), 1.f);
    draggableObject->SetPosition(glm::mix(position, Pointer::WorldPosition(), share));
  }
}

// A touch counts only if it fits the open step, so a pot pressed while a sponge is wanted is
// ignored.
void Kitchen::OnPressed(Object& touched) {
  if (_state == STATE_TAKING_CORN && _pantry->IsCorn(touched)) {
    PickUp(touched);
  } else if (_state == STATE_CHOOSING_CREAM_COLOR && _pantry->IsPot(touched)) {
    ChooseCream(touched);
  } else if (_state == STATE_TAKING_INGREDIENTS && _pantry->IsBox(touched)) {
    PickUp(_pantry->TakeFruit(touched));
  } else if (_state == STATE_CHOOSING_PRINT && touched.IsWithin(*_printsHolder)) {
    ChoosePrint(touched);
  }
}

void Kitchen::PickUp(Object& piece) {
  HideFingerTutorial();
  draggableObject = piece;
  draggableStartPosition = piece.Position();
  Sprite& sprite = piece.Get<Sprite>();
  // LetGo puts this order back, so it must be read before the piece is raised above the rest.
  _startDraggableOrder = sprite.Order();
  sprite.SetOrder(_draggableOverlayingOrder);
}

void Kitchen::LetGo(bool overCake) {
  // Emptied before the handlers run, so that the next step starts with nothing in hand.
  Object& piece = *std::exchange(draggableObject, {});
  // Comes before the piece is placed, or it would undo an order given to it by the stand.
  piece.Get<Sprite>().SetOrder(_startDraggableOrder);
  if (_state == STATE_TAKING_CORN) {
    LetGoOfCorn(piece, overCake);
  } else {
    LetGoOfFruit(piece, overCake);
  }
}

void Kitchen::LetGoOfCorn(Object& corn, bool overCake) {
  if (overCake && StandsFor(corn.Name(), Order().CornOf(_currentLayer))) {
    _tableStarting->PlaceCorn(corn);
    _pantry->UpdateCornColliders();
    // With three cream layers, layers 0 to 2 go on to cream and layer 3 to the print.
    return Order().IsPrintLayer(_currentLayer) ? AskForPrint() : AskForCream();
  }
  // A sponge dropped beside the cake goes back without a word; only a wrong one gets this line.
  if (overCake) Say("zb-106");
  // A tapped sponge never left its place, so there is nothing to bring back.
  if (!ChildDrags()) return;
  const Handle<Collider> collider = corn.Get<Collider>();
  // A sponge caught in flight would take a point in mid-air as its start position, so it can't be
  // touched until it is home.
  collider->SetEnabled(false);
  MoveTo(corn, draggableStartPosition, kReturnSeconds).OnComplete([collider] { collider->SetEnabled(true); });
}

void Kitchen::LetGoOfFruit(Object& piece, bool overCake) {
  _pantry->FadeAway(piece);
  // The piece itself doesn't tell the fruit; its parent's name does.
  if (overCake && StandsFor(piece.Parent()->Name(), Layer().ingridient)) {
    _tableStarting->PlaceFruit(piece, Layer().ingridient);
    // Must follow PlaceFruit, which needs this layer's fruit. After the last cream layer the index
    // is 3, where Layer() would throw, but AskForCorn uses only CornOf, which then answers with
    // the print layer.
    ++_currentLayer;
    AskForCorn();
  } else {
    MoveTo(piece, draggableStartPosition, kReturnSeconds);
  }
}

void Kitchen::ChooseCream(const Object& pot) {
  const FairSorterCream cream = Layer().creamChosen;
  // A wrong pot leaves the state as it is, so the child can simply try another.
  if (!StandsFor(pot.Name(), cream)) {
    Say("zb-108");
    return;
  }
  AudioPlayer::Instance().Play(kChoiceSound);
  _pantry->DrawCreamOutline(cream, true);
  _tableStarting->BeginCream(cream, [this] { OnPaintingFinishedHandler(); });
  AskToRub(STATE_DRAWING_CREAM, "zb-123");
}

void Kitchen::ChoosePrint(const Object& print) {
  // A wrong print is passed over in silence, and the menu stays open.
  if (!StandsFor(print.Name(), Order().printLayer.creamChosen)) return;
  AudioPlayer::Instance().Play(kChoiceSound);
  _printsHolder->Hide();
  _tableStarting->BeginPrint(Order().printLayer.creamChosen, [this] { OnDrawingPrintFinishedHandler(); });
  AskToRub(STATE_DRAWING_PRINT, "zb-124");
}

// Looks after the sound and the hint only; how far the rubbing has come is for the stand to
// report. A finger that slides off the cake starts nothing new, but the sound goes on until it is
// lifted.
void Kitchen::FollowRubbing() {
  if (mouseUp) AudioPlayer::Instance().Stop(kRubbingSound);
  if (!mouseDrag || !IsTouchingColliderWorld(_tableStarting->Surface())) return;
  HideFingerTutorial();
  AudioPlayer::Instance().PlayIfNotPlaying(kRubbingSound, true);
}
