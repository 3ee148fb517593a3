#pragma once

#include <string>

#include "game/core/helpers/random_list.h"
#include "game/core/level/base_scene_controller.h"
#include "game/core/progress/age_controller.h"

class Animator;
class Button;

// The first scene: the choice of age, the way to the jukebox, and the chef's greetings.
// Fields: `twoPlusButton`, `fivePlusButton`, `jukeboxButton`, `tabAnimator` (with a collider and a state "tap"),
// `chefAnimator` (with a flag "talking"), and the seconds between greetings, `minHelperDelay` (15) to `maxHelperDelay`
// (25).
class MainMenuSceneController : public BaseSceneController {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void SUpdate() override;

  void SayHi();
  void SetButtonsActiveState(bool state);
  void OnClickTwoPlus();
  void OnClickFivePlus();
  void OnClickAge(Age age, Button& button);
  void OnClickJukebox();
  void OnClickTab();

  Handle<Button> _jukeboxButton;
  Handle<Button> _twoPlusButton;
  Handle<Button> _fivePlusButton;
  Handle<Animator> _tabAnimator;
  Handle<Animator> _chefAnimator;
  float _minHelperDelay = 15;
  float _maxHelperDelay = 25;

  Extensions::RandomList<std::string> phrazes{{"zb-1", "zb-2", "zb-3"}};
};
