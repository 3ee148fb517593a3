/*
 * Plays out a guest's meal: the dessert is taken from the tray and judged against the wish, and
 * 2.5 real seconds later the coffee. Each course runs through timers and callbacks, from the
 * taking clip to the mark on the wish, and from there to paying and eating or to the bin. Both
 * courses share the table, the mistake count and the closing action, which is called after the joy
 * that follows the drink or after the throw.
 */
#include "game/cafe/feeding/feeding_meal.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "game/cafe/feeding/feeding_wish.h"
#include "game/cafe/feeding/salver.h"
#include "game/core/customers/laugh.h"
#include "game/core/hud/money_controller.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Objects {

namespace {

constexpr char kHeldProduct[] = "Telo/Ruka_2/2324_10";

constexpr float kSecondsBetweenCourses = 2.5f;
// The paw closes on a product this long before the taking clip ends.
constexpr float kGraspLead = 0.5f;

constexpr int kFullPrice = 2;
constexpr int kReducedPrice = 1;
constexpr Vec2 kCoinsStart{0.74f, 0.1f};
constexpr float kCoinsLieSeconds = 3.5f;

}  // namespace

// Both courses must already lie on the salver, because each check uses what Served returns without
// testing it.
void FeedingMeal::OrderConsumption(const Table& table, Action finished) {
  _table = table;
  _finished = std::move(finished);
  _mistakes = 0;
  CheckGivenProduct5Plus(Course::Dessert);
  After(kSecondsBetweenCourses, Clock::Real, [this] { CheckGivenProduct5Plus(Course::Coffee); });
}

// Returns the clip's length so that the caller can time its next step. The clip has to be the one
// that the trigger starts, or that step comes at the wrong moment.
float FeedingMeal::Act(std::string_view trigger, std::string_view clip) {
  _table.character->SetTrigger(trigger);
  return _table.character->Length(clip);
}

void FeedingMeal::CheckGivenProduct5Plus(Course course) {
  AudioPlayer::Instance().Play("galochka");
  const Object& product = *_table.salver->Served(course);
  const bool right = product.Name() == _table.wish->Ordered(course);
  // The paw's sprite gets the picture while the clip begins, but the copy on the tray goes only
  // half a second before the clip ends: at 1.5 s of a 2 s clip.
  _table.character->Self().Child(kHeldProduct).Get<Sprite>().Show(product.Get<Sprite>().Shown());

  const float seconds = course == Course::Dessert ? Act("Char_take_dessert", "take_dessert")
                                                  : Act("Char_take_coffee", "take_coffee_test");
  After(seconds - kGraspLead, Clock::Real, [=, this] {
    _table.salver->DisablesSelectedOrder(course);
    _table.wish->Mark(course, right, [=, this] { ResultOfChoise(course, right); });
  });
}

void FeedingMeal::ResultOfChoise(Course course, bool right) {
  // The count rises only for a wrong product. A wrong dessert makes it 1 and still pays one coin;
  // a wrong coffee after it makes it 2 and is thrown away unpaid.
  if (!right && ++_mistakes > 1) return CharThrowsProductAway();
  After(0.5f, Clock::Real, [=, this] { Pay(right ? kFullPrice : kReducedPrice); });
  CharConsumesProduct(course);
}

void FeedingMeal::CharConsumesProduct(Course course) {
  AudioPlayer::Instance().Play("Klient est");
  // Eating the dessert leads nowhere further; the good ending hangs on the drinking clip alone.
  if (course == Course::Dessert) {
    _table.character->SetTrigger("Char_idle_eating");
  } else {
    After(Act("Char_idle_drinking", "drinking_idle"), Clock::Real, [this] { ServedCharSuccessfuly(); });
  }
}

void FeedingMeal::Pay(int coins) {
  MoneyController::Instance().PutCoinOnTable(kCoinsStart, coins,
                                             {.position = _table.coinPlace->Position(), .parent = _table.coinPlace});
  After(kCoinsLieSeconds, Clock::Game, [] { MoneyController::Instance().TakeAllCoins(); });
}

void FeedingMeal::ServedCharSuccessfuly() {
  AudioPlayer::Instance().Play(_mistakes == 0 ? "zb-24" : "zb-25");
  _table.salver->ResetSalver();
  PlayLaugh();
  if (_mistakes == 0) _table.hearts->Play();
  After(Act("Char_idle_joy", "sit_on_chair_joy"), Clock::Real, _finished);
}

void FeedingMeal::CharThrowsProductAway() {
  _table.salver->ResetSalver();
  AudioPlayer::Instance().Play("zb-26");
  After(Act("Char_throw_product", "throw_order"), Clock::Real, [this] {
    // The paw still shows the product taken last, so its picture can be handed to the bin's flying
    // copy before the throw is triggered.
    const Sprite& held = _table.character->Self().Child(kHeldProduct).Get<Sprite>();
    _table.trash->Child("thrown").Get<Sprite>().Show(held.Shown());
    _table.trash->Get<Animator>().SetTrigger(_table.onLeftChair ? "Left_throw" : "Right_throw");
    _finished();
  });
}

}  // namespace Fendrel::Objects
