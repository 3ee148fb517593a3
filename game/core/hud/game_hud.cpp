/*
 * Ties the shared wallet, timer and pop-up to the life of one component: Open prepares them, and
 * OnDestroy stops and hides them. The timer's end passes through OnTimeIsOver, which lets it out
 * once and not after Finish. Whether the game is finished is not stored here but asked of the
 * pop-up.
 */
#include "game/core/hud/game_hud.h"

#include "engine/engine.h"
#include "game/core/hud/coin.h"
#include "game/core/hud/kept_instance.h"
#include "game/core/hud/money_controller.h"
#include "game/core/hud/pop_up_controller.h"
#include "game/core/hud/time_controller.h"
#include "game/core/tutorial/finger_manager.h"

GameHud& GameHud::Open(Object& controller, const Setup& setup) {
  GameHud& hud = controller.Add<GameHud>();
  hud._setup = setup;
  // Add has already run OnCreate, so the handles are set.
  hud._wallet->SetActiveState(true);
  hud._timer->ActivateTimer(setup.timerHidden, setup.continueTimer);
  hud._popUp->ActivatePopUpMenu(setup.payForScene);
  return hud;
}

void GameHud::OnCreate() {
  _wallet = MoneyController::Instance();
  _timer = TimeController::Instance();
  _popUp = PopUpController::Instance();
  _finger = RequiredTemplate(FingerManager::kTemplatePath);
  _timer->TimeIsOverEvent.Add(*this, &GameHud::OnTimeIsOver);
}

void GameHud::OnDestroy() {
  _wallet->SetActiveState(false);
  _timer->StopCount();
  _timer->DeactivateTimer();
  _popUp->DeactivatePopUpMenu();
}

void GameHud::OnTimeIsOver() {
  // The flag is set even after Finish, so IsTimeOver can be true although no event was raised.
  if (!std::exchange(_timeIsOver, true) && !IsFinished()) TimeIsOver.Raise();
}

void GameHud::StartTimer(int seconds) {
  SlideTimerIn();
  _timer->StartCount(seconds);
}

void GameHud::ContinueTimer() {
  // Must come first: with no time left, Continue reports the end at once, and a handler that calls
  // Finish needs _timerIsShown to be set for the timer to slide out.
  SlideTimerIn();
  _timer->Continue();
}

void GameHud::SlideTimerIn() {
  _timerIsShown = true;
  _timer->ShowTimer(_setup.timerShown);
}

void GameHud::StopTimer(Vec2 hiddenAt) {
  _timer->StopCount();
  if (std::exchange(_timerIsShown, false)) _timer->HideTimer(hiddenAt);
}

void GameHud::Finish(int stars, int coins) {
  StopTimer();
  _popUp->ShowPopUpMenu(stars, coins);
}

bool GameHud::IsFinished() const { return _popUp->IsOpen(); }

void GameHud::DisableTouches() {
  for (const Handle<Collider>& collider : World::All<Collider>()) {
    // Coins that still lie on the table can be tapped after play has stopped.
    if (!collider->Self().Find<Coin>()) collider->SetEnabled(false);
  }
}
