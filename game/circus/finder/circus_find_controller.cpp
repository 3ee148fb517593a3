/*
 * Runs a timed search in which tapped packages fly into a bin. OnStart waits for the tornado,
 * BeginSearch lays out the packages and opens play, and from then on OnUpdate turns a press into a
 * state change that starts a flight. A landing counts the package in OnObjectTaken and updates the
 * bin in AfterLanding. The game ends when the time is over or when the last package is in, and
 * _winThisGame is set in both cases.
 */
#include "game/circus/finder/circus_find_controller.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/circus/finder/circus_bin.h"
#include "game/core/hud/game_hud.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr int kPackageTargetCount = 15;
constexpr int kGameSeconds = 60;
constexpr float kPackageClearance = 0.5f;
constexpr float kFoundMovingSpeed = 3;
// A package drops into the bin from this far above it.
constexpr Vec2 kAboveTheBin{0, 3};
constexpr float kLogoDrop = 1.7f;
constexpr Vec2 kTimerPlace{-150, 0};
constexpr Vec2 kTimerGone{0, 220};
constexpr int kPercentForTwoStars = 30;
constexpr int kPercentForThreeStars = 95;

}  // namespace

void CircusFindController::ListFields(Fields& fields) {
  BaseFinderController::ListFields(fields);
  fields.Required("packagePool", _packagePool);
  fields.Required("targetPoint", _targetPoint);
  fields.Required("tornado", _tornado);
  fields.Required("allObjectsToFind", _allObjectsToFind);
}

void CircusFindController::OnCreate() {
  _hud = GameHud::Open(*this, {.timerHidden = kTimerPlace, .timerShown = kTimerPlace, .payForScene = true});
  _hud->TimeIsOver.Add(*this, &CircusFindController::EndOfTheGame);
  AllElementsFoundEvent.Add(*this, &CircusFindController::AllElementsFoundHandler);
  OnStateChangedEvent.Add(*this, &CircusFindController::OnStateChangedHandler);

  Label& count = _allObjectsToFind->Child("circus_package_logo/count").Get<Label>();
  InitFindItemType(_objectsToFind, *_packagePool, kPackageTargetCount, 0, ItemsToFind::CIRCUS_PACKAGE,
                   _targetPoint->Self(), count)
      .UpdateObjectsCount();
}

void CircusFindController::OnStart() {
  Animator& tornado = _tornado->Get<Animator>();
  tornado.SetEnabled(true);
  // The wait is taken from the clip, so a longer or shorter tornado needs no change here.
  After(tornado.Length("tornado_move"), Clock::Real, [this] { BeginSearch(); });
}

void CircusFindController::BeginSearch() {
  _tornado->SetOn(false);
  InitFindTypeObjectsFixedCounts(_objectsToFind, kPackageClearance);
  // The hint clock restarts when the counter has come down, so these two seconds don't shorten the
  // wait for the first hint.
  MoveYTo(*_allObjectsToFind, _allObjectsToFind->Position().y - kLogoDrop, 2).OnComplete([this] {
    _hintClock.Restart();
  });
  _targetPoint->SlideIn();
  _hud->StartTimer(kGameSeconds);
  // Opens OnUpdate to presses, which it ignores until the packages are laid out.
  _isReadyToFind = true;

  After(AudioPlayer::Instance().Play("zb-50"), Clock::Real, [this] {
    // The timer ticks all the while, so there is no silence to wait for: only the praise for a find is not spoken over.
    if (_foundObjectsCount == 0) AudioPlayer::Instance().Play("zb-51");
  });
}

void CircusFindController::OnUpdate() {
  if (!_isReadyToFind) return;
  // Kept in a field because OnStateChangedHandler gets only the state, and takes the pressed
  // package from here.
  _dragCollider = FinderRules::PressedCollider();
  if (_dragCollider) {
    _hintClock.Restart();
    AudioPlayer::Instance().Play("vubor nyjnux predmetov");
    SetState(FinderStates::STATE_TOUCH_ON_FIND_OBJECT);
  }
  if (!_winThisGame && _hintClock.Strikes()) {
    AudioPlayer::Instance().Play("Zvyk zaleta");
    ShowHelpObject(FindHelpObject(_objectsToFind));
  }
}

void CircusFindController::OnStateChangedHandler(FinderStates state) {
  if (state != FinderStates::STATE_TOUCH_ON_FIND_OBJECT) return;
  TryToFind(*_dragCollider, _objectsToFind, kFoundMovingSpeed, [this] { AfterLanding(); });
}

Tween CircusFindController::FindingItemObject(float itemMovingSpeed) {
  // A package that took off swollen by the hint would stay too large for the bin.
  helperSequence.Complete();
  const Flight flight = TakeOff(itemMovingSpeed);
  Object& package = *flight.object;
  package.Child("shadow").SetOn(false);
  // The sequence covers the whole flight: a second of swelling, then the way to a point 3 units
  // above the bin and the drop into it. The package is counted only at the end.
  return StartSequence()
      .Then(Swell(package, package.Scale() + 0.5f, 1))
      .Then(MoveAlong(package, {flight.target + kAboveTheBin, flight.target}, flight.seconds))
      .ThenCall([this, flight] {
        AudioPlayer::Instance().Play("Zvyk zaleta");
        AudioPlayer::Instance().Play("mysor");
        OnObjectTaken(*flight.type, *flight.object, nullptr, false);
      });
}

void CircusFindController::OnObjectTaken(FindItemObject& currentObjectType, Object& currentObject, Handle<Object>,
                                         bool) {
  ++_foundObjectsCount;
  currentObject.SetOn(false);
  currentObjectType.CountArrival();
}

void CircusFindController::AfterLanding() {
  _targetPoint->Swallow();
  // The first find cuts off whatever is being said, so that its praise is heard alone.
  if (_foundObjectsCount == 1) {
    AudioPlayer::Instance().Stop();
    AudioPlayer::Instance().Play("zb-52");
  }
  if (IsAllObjectsFound(_objectsToFind))
    _targetPoint->HideGauge().OnComplete([this] { AllElementsFoundEvent.Raise(); });
}

void CircusFindController::AllElementsFoundHandler() {
  // The time can run out during the half second in which the gauge shrinks. The game has then
  // ended already, and must not be finished twice.
  if (_winThisGame) return;
  EndOfTheGame();
  _targetPoint->CloseLid();
}

void CircusFindController::EndOfTheGame() {
  // Stops the hints, and makes a later AllElementsFoundEvent do nothing.
  _winThisGame = true;
  _hud->StopTimer(kTimerGone);
  _hud->Finish(SetStarsCount(_foundObjectsCount, kPackageTargetCount), _foundObjectsCount);
}

int CircusFindController::SetStarsCount(int foundObjectsCount, int targetObjectsCount) {
  // Whole-number division rounds down: of 15 packages, 4 give 26 percent and one star, 5 give 33
  // and two, 14 give 93 and still two, and only 15 give three. A single find is 6 percent, enough
  // for one star. The target must not be zero.
  const int percent = foundObjectsCount * 100 / targetObjectsCount;
  if (percent <= 0) return 0;
  if (percent < kPercentForTwoStars) return 1;
  return percent < kPercentForThreeStars ? 2 : 3;
}
