/*
 * Takes one order from the empty skewer to the choice of sauce, as a state machine that
 * ForestGrillUpdate polls. It does nothing until SetForestGrillState gives it STATE_GET_SKEWER.
 * Flights, spoken lines and routines carry the work between the states, and their callbacks set
 * the next state when the child may act again. The customer's order is the shared record of
 * progress: entry 0 is the sauce, the entries after it are the pieces still missing, and a size of
 * 1 means that the skewer is full.
 */
#include "game/forest/barbecue/forest_sorter_grill.h"

#include "engine/engine.h"
#include "framework/core/base/catched_exception.h"
#include "game/core/hud/helper_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/core/sound/audio_player.h"
#include "game/forest/barbecue/camera_focus.h"
#include "game/forest/barbecue/forest_sorter_controller.h"
#include "game/forest/barbecue/forest_sorter_customer.h"
#include "game/forest/barbecue/grill_cap.h"
#include "game/forest/barbecue/order_sticker.h"
#include "game/forest/barbecue/skewer.h"

using enum ForestSorterGrillState;

namespace {

constexpr float kLayingSeconds = 1;
// A second tap on a bowl that has just been done with is no mistake.
constexpr float kBowlRestSeconds = 1.5f;
constexpr float kSauceHintGrace = 3;

constexpr std::array kPraise{"zb-44", "zb-45", "zb-23", "zb-52"};
// Both lines are spoken, in this order; from each of the other lists one line is picked at random.
constexpr std::array kBackFromTheGrill{"zb-100", "zb-101"};
constexpr std::array kAlreadyAdded{"zb-73", "zb-47"};
constexpr std::array kNotOrdered{"zb-72", "zb-47", "zb-48", "zb-49"};

}  // namespace

ForestSorterGrill::ForestSorterGrill(ForestSorterCustomer& customer, const Object& points, const Object& grill,
                                     BarbecueOrderSticker& sticker, ForestSorterController& fController)
    : _fController(fController),
      _customer(customer),
      _helpSticker(sticker),
      _grillCap(grill.Child("grillcap").Get<BarbecueGrillCap>()),
      _skewerPool(grill.Child("skewer/skewerpool")),
      _saucesPool(grill.Child("ingredients/sauces")),
      _selectionIngredientsPoint(points.Child("select_ingredient_point")),
      _grilRoastPoint(points.Child("grillpoint")),
      _allingredients(grill.Child("ingredients").Children()) {
  // The sauces lie under the same parent as the bowls, but are opened and shut on their own, so
  // they must not be in this list.
  std::erase(_allingredients, _saucesPool);
}

void ForestSorterGrill::ForestGrillUpdate() {
  switch (_grillState) {
    case STATE_GET_SKEWER:
      GetSkewer();
      break;
    case STATE_INGREDIENTS_SELECTION:
      SelectIngredients();
      break;
    case STATE_SKEWER_TO_GRILL:
      AwaitTapOnCap();
      break;
    case STATE_CHOOSE_SAUCE:
      ChooseSauce();
      break;
    case STATE_SPREAD_SAUCE:
      SpreadSauce();
      break;
    case STATE_GIVE_ORDER_TO_CUSTOMER:
      // With AGE_TWO_PLUS a tap on the skewer hands it over; otherwise it has to be dragged to the
      // customer.
      AgeController::IsAge(Age::AGE_TWO_PLUS) ? TouchToCustomerController() : DragToCustomerController();
      break;
    default:
      break;
  }
}

Handle<Object> ForestSorterGrill::Touched() {
  const Handle<Collider> collider = Collider::At(Pointer::WorldPosition());
  return collider ? Handle<Object>(collider->Self()) : nullptr;
}

Handle<Object> ForestSorterGrill::Pressed() { return Pointer::Pressed() ? Touched() : nullptr; }

void ForestSorterGrill::SetTouchable(const std::vector<Handle<Object>>& objects, bool touchable) {
  for (const Handle<Object>& object : objects) object->Get<Collider>().SetEnabled(touchable);
}

void ForestSorterGrill::GetSkewer() {
  _grillState = NONE;
  // PresentOrder takes the skewer out of the pool, so the first child is a different one for the
  // next order.
  _skewer = _skewerPool->Child(0).Get<BarbecueSkewer>();
  TurnTo(*_skewer, kLyingAngle, kLayingSeconds);
  // The flight alone decides when the order is presented; the turn beside it has its own length.
  _skewer->FlyTo(_selectionIngredientsPoint->Position()).OnComplete([this] { PresentOrder(); });
}

void ForestSorterGrill::PresentOrder() {
  _skewer->Self().SetParent(nullptr);
  _skewer->SetTouchable(true);
  // The customer waits behind the stand, under the watch in the close-ups, until there is a skewer to hand over.
  _customer->GetCustomerTransform().Get<Collider>().SetEnabled(false);
  _customer->HideFood();
  _customer->HideCloud();
  _helpSticker->ShowFood(_customer->GetOrder());
  BarbecueFocus::FocusOnSelectPlace(*this);
  // Not at the end of the camera's move, which a very quick child can cut short.
  After(BarbecueFocus::kSeconds, Clock::Game, [this] {
    _helpSticker->ShowFood(_customer->GetOrder());
    _helpSticker->SlideTo(BarbecueOrderSticker::kShown);
  });
  AudioPlayer::Instance().Stop();
  // The state stays NONE until the line has been spoken, so a tap during it neither takes a piece
  // nor counts as a mistake.
  After(AudioPlayer::Instance().Play("zb-98"), Clock::Real, [this] {
    _grillState = STATE_INGREDIENTS_SELECTION;
    SetTouchable(_allingredients, true);
  });
}

void ForestSorterGrill::SelectIngredients() {
  if (const Handle<Object> touched = Pressed()) IngredientsSelectionController(*touched);
  if (!_hint.IsDue()) return;
  if (const Handle<Object> bowl = FindFirstOrderIngredient()) _hint.ShowTap(bowl->Position());
}

void ForestSorterGrill::IngredientsSelectionController(Object& touched) {
  const std::optional<std::string> entry = OrderEntryFor(touched);
  if (!entry) return CommentOnMistake(touched);
  // One piece flies at a time. A right tap during the flight is dropped without a word, while a
  // wrong one has already had its comment above.
  if (_foodGoingToSkewer) return;
  try {
    GetNecessaryIngredient(touched, *entry);
  } catch (const std::exception& error) {
    Mirel::Utils::LogException(error, "CatchedException: ");
  }
}

Handle<Object> ForestSorterGrill::FindFirstOrderIngredient() const {
  const BarbecueOrder& missing = _customer->GetOrder();
  // Entry 0 is the sauce, so the first piece is at 1. Its first character is not part of the
  // bowl's name: "1abc" leads to the bowl "abc". With only the sauce left the result is null, and
  // no hint is shown.
  return missing.size() > 1 ? _saucesPool->Parent()->FindChild(missing[1].substr(1)) : nullptr;
}

bool ForestSorterGrill::IsTouchedComponentOnSkewer(const Object& touched) const {
  return std::ranges::any_of(_ingredientsOnSkewer, [&](const Handle<Object>& bowl) { return &*bowl == &touched; });
}

// Containment is enough, so the leading character of an entry does not matter, but no bowl's name
// may be part of another bowl's entry. The result is a copy, because the caller erases the entry
// from the order while still using the text.
std::optional<std::string> ForestSorterGrill::OrderEntryFor(const Object& ingredient) const {
  for (const std::string& entry : _customer->GetOrder()) {
    if (Text::Contains(entry, ingredient.Name())) return entry;
  }
  return {};
}

void ForestSorterGrill::CommentOnMistake(const Object& touched) const {
  // Most draws end here, so a child who taps at random does not get a remark for each tap.
  if (Random::Int(0, 3) != 0) return;
  AudioPlayer::Instance().Stop();
  AudioPlayer::Instance().Play(IsTouchedComponentOnSkewer(touched) ? Random::Pick(kAlreadyAdded)
                                                                   : Random::Pick(kNotOrdered));
}

void ForestSorterGrill::GetNecessaryIngredient(Object& ingredient, const std::string& entry) {
  // What a faulty bowl makes throw comes first, so that the selection stays as it was.
  Object& piece = ingredient.Child(ingredient.Name() + "pool").Child(0);
  // A piece that fills two places changes how the grill opens: the lid creaks first, and the
  // second spoken line is left out.
  const bool isLong = BarbecueSkewer::PlacesFor(piece) == 2;
  _skewer->Thread(piece, [this, entry, isLong] {
    _foodGoingToSkewer = false;
    _helpSticker->ShowIngredient(entry);
    // The entry was erased at the tap, so the size is already up to date here. With a sauce and
    // two pieces it is 3 at first, 2 when the first piece lands and 1 when the second does, which
    // opens the grill.
    if (_customer->GetOrder().size() <= 1) Run(OpenGrill(isLong));
  });
  // Set only after Thread has returned: if it throws, the flag stays false and the next tap still
  // works. The callback that resets it has to come later than this line.
  _foodGoingToSkewer = true;
  _ingredientsOnSkewer.emplace_back(ingredient);
  std::erase(_customer->GetOrder(), entry);

  HelperController::Hide();
  _hint.Restart();
  AudioPlayer::Instance().Play("Zvyk zaleta");
  // No praise for the last piece, since OpenGrill soon speaks its own line.
  if (_customer->GetOrder().size() > 1 && Random::Int(0, 2) == 0) AudioPlayer::Instance().Play(Random::Pick(kPraise));
  // Asked after the erasing, so a bowl that has a further entry in the order stays open.
  if (!IsTouchedComponentInOrder(ingredient)) {
    const Handle<Collider> bowl = ingredient.Get<Collider>();
    bowl->SetEnabled(false);
    // Once only the sauce is left, the bowls stay shut.
    After(kBowlRestSeconds, Clock::Real, [this, bowl] { bowl->SetEnabled(_customer->GetOrder().size() > 1); });
  }
}

// The state remains STATE_INGREDIENTS_SELECTION during both waits. The cap takes touches, and its
// state begins, only when the lid is up.
Routine ForestSorterGrill::OpenGrill(bool afterLongPiece) {
  const float line = AudioPlayer::Instance().Play("zb-99");
  if (!afterLongPiece) After(line, Clock::Real, [] { AudioPlayer::Instance().Play("zb-126"); });
  // The bowls take nothing more, so they do not wait for the camera to leave them small on the screen.
  SetTouchable(_allingredients, false);
  BarbecueFocus::SetDeffaultFocus(*this);
  co_await Wait::Seconds(BarbecueFocus::kSeconds, Clock::Game);

  const float opening = afterLongPiece ? _grillCap->OpenLoudly() : _grillCap->Open();
  co_await Wait::Seconds(opening, Clock::Real);

  _grillCap->SetTouchable(true);
  _hint.Restart();
  _grillState = STATE_SKEWER_TO_GRILL;
}

void ForestSorterGrill::AwaitTapOnCap() {
  if (Pressed() == _grillCap->Self()) {
    // The state does not change until the sauces have been announced, so the shut collider is what
    // keeps a second tap from starting another roast.
    _grillCap->SetTouchable(false);
    _hint.Dismiss();
    _skewer->FlyTo(_grilRoastPoint->Position()).OnComplete([this] { Run(Roast()); });
  }
  if (_hint.IsDue()) _hint.ShowTap(_fController->GrillHelperPoint().Position());
}

Routine ForestSorterGrill::Roast() {
  Routine roasting = _grillCap->Roast(_skewer);
  co_await roasting;
  _skewer->FlyTo(_selectionIngredientsPoint->Position()).OnComplete([this] { Run(AnnounceSauces()); });
}

// Roast leaves the lid open, so it is closed here. The bottles take touches only after both lines
// have been spoken.
Routine ForestSorterGrill::AnnounceSauces() {
  _grillCap->Close();
  AudioPlayer::Instance().Stop();
  for (const char* line : kBackFromTheGrill) {
    const float seconds = AudioPlayer::Instance().PlaySpeech(line);
    co_await Wait::Seconds(seconds, Clock::Real);
  }
  SetTouchable(_saucesPool->Children(), true);
  _hint.Restart(kSauceHintGrace);
  _grillState = STATE_CHOOSE_SAUCE;
}
