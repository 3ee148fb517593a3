#pragma once

#include "game/core/finding/panel_finder_controller.h"

// The beach's finder: up to four things of each of seven kinds lie about, and one of each is to be found.
// Fields: for each kind a pool of candidates and a logo with a child "count", such as `ballPool` and `ballLogo`.
class BeachFindController : public PanelFinderController {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  Tween TouchController(Collider& touched, FindItems& kinds) override;
  Tween FindingItemObject(float itemMovingSpeed) override;
  void OnSearchEnded() override;

  void CallBirds();
  // For a thing whose kind is found already.
  void Refuse(Collider& touched);

  Handle<Object> _ballPool, _ballLogo;
  Handle<Object> _bucketPool, _bucketLogo;
  Handle<Object> _circlePool, _circleLogo;
  Handle<Object> _hatPool, _hatLogo;
  Handle<Object> _shellPool, _shellLogo;
  Handle<Object> _shipPool, _shipLogo;
  Handle<Object> _shovelPool, _shovelLogo;
  Tween _nextBirdCall;
};
