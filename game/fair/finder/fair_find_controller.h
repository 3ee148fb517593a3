#pragma once

#include "game/core/finding/panel_finder_controller.h"

class PassersBy;

// The fair's finder: the camera comes down from the sky, and seven treats are to be found while a crowd strolls by.
// Fields: `crowd`; for each kind a pool of candidates and a logo, such as `lollipopPool` and `lollipopLogo`.
class FairFindController : public PanelFinderController {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  Tween TouchController(Collider& touched, FindItems& kinds) override;
  Tween FindingItemObject(float itemMovingSpeed) override;
  void OnSearchEnded() override;

  void CallCustomer();
  Routine Introduce();
  void FocusOnFindingPlace();
  Tween MoveCamera(float size, float y);

  Handle<PassersBy> _crowd;
  Handle<Object> _zubbiCakePool, _zubbiCakeLogo;
  Handle<Object> _lollipopPool, _lollipopLogo;
  Handle<Object> _zubbySurprisePool, _zubbySurpriseLogo;
  Handle<Object> _zubbyBarPool, _zubbyBarLogo;
  Handle<Object> _zubbyChocolatePool, _zubbyChocolateLogo;
  Handle<Object> _lemonSodaPool, _lemonSodaLogo;
  Handle<Object> _mojitoSodaPool, _mojitoSodaLogo;
};
