/*
 * Pairs spoken lines with a pulse or a finger gesture, chosen by the age setting that ChildTaps
 * reads. In several hints the value returned by Play serves as the delay before the next action.
 * Pulses belong to the shared TutorialController, where a new one replaces the last; drag gestures
 * go through `_finger`.
 */
#include "game/cafe/pizza/kitchen_hints.h"

#include "engine/engine.h"
#include "game/cafe/tutorial_controller.h"
#include "game/core/progress/age_controller.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Controllers {

using Tutorials::TutorialController;

namespace {

constexpr float kPauseBeforeDoughHint = 1.2f;
constexpr float kDragSeconds = 1.2f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kBallScale = 0.61f;
constexpr float kBallPulseScale = 0.85f;
constexpr float kContainerScale = 0.47f;
constexpr float kContainerPulseScale = 0.52f;
constexpr Vec2 kFirstRowStart{-5.55f, 2.53f};
constexpr Vec2 kFirstRowEnd{-1.72f, 2.53f};

constexpr char kTapDough[] = "zb-61";
constexpr char kDragDough[] = "zb-115";
constexpr char kRollDough[] = "zb-62";
constexpr char kNowTheSauce[] = "zb-64";
constexpr char kSpreadSauce[] = "zb-66";
constexpr char kHereIsTheRecipe[] = "zb-69";
constexpr char kTapTopping[] = "zb-70";
constexpr char kDragTopping[] = "zb-116";
constexpr char kNotNeeded[] = "zb-72";
constexpr char kAlreadyAdded[] = "zb-73";

bool ChildTaps() { return AgeController::IsAge(Age::AGE_TWO_PLUS); }
AudioPlayer& Audio() { return AudioPlayer::Instance(); }

}  // namespace

void KitchenHints::ListFields(Fields& fields) {
  fields.Required("target", _target);
  fields.Required("rollDough", _rollDough);
  fields.Required("useSouse", _useSouse);
  fields.Check(_rollDough.size() == 2 && _useSouse.size() == 2, "a gesture needs two points");
}

void KitchenHints::ShowDoughTutorial(const Object& balls) {
  _doughHint =
      After(kPauseBeforeDoughHint, Clock::Real, [this, &balls] { PointAtDough(*Random::Pick(balls.Children())); });
}

void KitchenHints::PointAtDough(Object& ball) {
  if (ChildTaps()) {
    Audio().Play(kTapDough);
    // StopScaling returns the ball to the 0.61 given here, not to a scale it has read, so the
    // constant must match the balls in the scene.
    TutorialController::Instance().ScaleTargetObject(ball, kBallPulseScale, kBallScale, kPulseSeconds);
  } else {
    // The handle that held the first pause now holds the wait for the spoken line, so
    // StopDoughTutorial cancels either with one Kill.
    _doughHint = After(Audio().Play(kDragDough), Clock::Real, [this, &ball] { ShowDrag(ball, _target); });
  }
}

void KitchenHints::StopDoughTutorial() {
  _doughHint.Kill();
  Audio().Stop(kTapDough);
  Audio().Stop(kDragDough);
  TutorialController::Instance().StopScaling();
}

void KitchenHints::ShowDoughRollTutorial() {
  Audio().Play(kRollDough);
  ShowDrag(_rollDough[0], _rollDough[1]);
}

void KitchenHints::FillSouceTutorial(const Action& then) {
  // `then` is captured by copy because this call has returned long before the line ends. It runs
  // first, so the sauce can be rubbed while the second line is spoken.
  After(Audio().Play(kNowTheSauce), Clock::Real, [this, then] {
    then();
    Audio().Play(kSpreadSauce);
    ShowDrag(_useSouse[0], _useSouse[1]);
  });
}

void KitchenHints::CoockingPizzaTutorial(Object& firstContainer, const Action& then) {
  ShowDrag(kFirstRowStart, kFirstRowEnd);
  // `firstContainer` is held by reference and must outlive the spoken line, whereas `then` is
  // copied.
  After(Audio().Play(kHereIsTheRecipe), Clock::Real, [this, &firstContainer, then] {
    then();
    Audio().Play(ChildTaps() ? kTapTopping : kDragTopping);
    PointAtContainer(firstContainer);
  });
}

void KitchenHints::PointAtContainer(Object& container) {
  if (ChildTaps()) {
    TutorialController::Instance().ScaleTargetObject(container, kContainerPulseScale, kContainerScale, kPulseSeconds);
  } else {
    ShowDrag(container, _target);
  }
}

// While the row still has icons left, no new pulse follows; the next one comes when the menu
// raises `NextRowLit`.
void KitchenHints::SayRight() {
  Audio().Stop(kTapTopping);
  TutorialController::Instance().StopScaling();
}

void KitchenHints::SayWrong(bool alreadyUsed) {
  TutorialController::Instance().StopScaling();
  // The opposite answer is cut off, but the same answer is left to finish, so quick repeated
  // mistakes do not restart it.
  for (const char* line : {kTapTopping, kDragTopping, alreadyUsed ? kNotNeeded : kAlreadyAdded}) Audio().Stop(line);
  Audio().PlayIfNotPlaying(alreadyUsed ? kAlreadyAdded : kNotNeeded);
}

void KitchenHints::ShowDrag(Mirel_Tutorials::Place from, Mirel_Tutorials::Place to) {
  _finger.Play(Drag(from, to, kDragSeconds));
}

}  // namespace Fendrel::Controllers
