#pragma once

#include <string_view>
#include <vector>

#include "game/circus/stand/stand_order.h"
#include "game/core/level/base_scene_controller.h"

class CircusFeedingTray;
class CottonCandyMaker;
class GameHud;
class PopcornMachine;
class StandBar;
class StandOrderCloud;

// The popcorn and candy-floss stand: a passer-by orders one colour of each, and the child fills a tray with them.
// Fields: `bar`, `cloud`, `maker`, `popcornMachine`, `tableCoinsPosition`; `tray`, switched off, in the place that its
// copies slide to from `trayOutOfScreenPosition` in `trayGettingTime` (1) seconds.
class CircusFeedingController : public BaseSceneController {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void SUpdate() override;

  Routine Introduce();
  void Say(std::string_view line);

  void TakeOrder();
  void Press(Object& touched);
  void PressMaker();
  void HoldWand();
  Vec2 Finger() const;

  void GetTray();
  static void ReturnTray(Handle<CircusFeedingTray> tray, bool served);
  void ClearTable(bool served);
  void OnTrayGiven();
  void OnDissapointed();

  void ShowTakeFoodTutorial();
  void ShowGiveTrayTutorial();
  void PointAt(const Object& target);
  bool IsPopcornChosen() const;

  void OnTimeIsOverHandler();
  void GameOver();
  void OnAllCoinsTaken();
  int CalculateStars() const;

  Handle<StandBar> _bar;
  Handle<StandOrderCloud> _cloud;
  Handle<CottonCandyMaker> _maker;
  Handle<PopcornMachine> _popcornMachine;
  Handle<Object> _tableCoinsPosition;
  Handle<Object> _tray;
  Handle<Object> _trayOutOfScreenPosition;
  float _trayGettingTime = 1;

  Handle<GameHud> _hud;
  Handle<CircusFeedingTray> _currentTray;
  StandOrder _order;
  std::vector<float> _serveQuality;
  RoutineHandle _introduction;
  // Nothing more can be made or served.
  bool _isClosed = false;
};
