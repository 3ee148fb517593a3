#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

class MoneyController;
class PopUpController;
class TimeController;

// The wallet, the timer and the pop-up of one mini-game scene. It takes them down again when the scene ends.
//
//   void Stand::OnCreate() {
//     _hud = GameHud::Open(*this, {.timerHidden = {0, 115}, .timerShown = {0, -10}});
//     _hud->TimeIsOver.Add(*this, &Stand::Close);
//     _hud->StartTimer(60);
//   }
class GameHud : public Component {
 public:
  struct Setup {
    // See TimeController for the units.
    Vec2 timerHidden{0, 115};
    Vec2 timerShown{0, -10};
    // The dial starts at what the previous scene left of the count, instead of full.
    bool continueTimer = false;
    // The pop-up pays the coins given to Finish.
    bool payForScene = false;
  };

  // Shows the wallet, places the timer at `timerHidden` and prepares the pop-up.
  static GameHud& Open(Object& controller, const Setup& setup);

  // The timer's event, at most once, and never after Finish.
  Event<> TimeIsOver;
  bool IsTimeOver() const { return _timeIsOver; }

  // Both slide the timer in. With no time left, ContinueTimer raises TimeIsOver inside the call.
  void StartTimer(int seconds);
  void ContinueTimer();
  // Stops the count and slides the timer out, to `timerHidden` or to another place; only once for each start.
  void StopTimer() { StopTimer(_setup.timerHidden); }
  void StopTimer(Vec2 hiddenAt);

  // Stops the timer if it still runs, and shows the pop-up. Only the first call counts.
  void Finish(int stars, int coins = 0);
  bool IsFinished() const;

  // Switches off every collider in the scene but those of the coins.
  static void DisableTouches();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTimeIsOver();
  void SlideTimerIn();

  Setup _setup;
  Handle<MoneyController> _wallet;
  Handle<TimeController> _timer;
  Handle<PopUpController> _popUp;
  // Held so that the first hint decodes no picture during play.
  Template _finger;
  bool _timerIsShown = false;
  bool _timeIsOver = false;
};
