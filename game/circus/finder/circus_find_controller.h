#pragma once

#include "game/core/finding/base_finder_controller.h"
#include "game/core/finding/finder_rules.h"

class CircusBin;
class GameHud;

// The package finder: a tornado litters the circus, and every package that is tapped flies into the bin.
// Fields: `packagePool`, whose children are the candidates, each with a child "shadow"; `targetPoint`, the bin;
// `tornado`, with the clip "tornado_move"; `allObjectsToFind`, which holds "circus_package_logo/count".
class CircusFindController : public BaseFinderController {
 public:
  // The last package has landed, and the gauge has gone.
  Event<> AllElementsFoundEvent;

  void ListFields(Fields& fields) override;

  static int SetStarsCount(int foundObjectsCount, int targetObjectsCount);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  Tween FindingItemObject(float itemMovingSpeed) override;
  void OnObjectTaken(FindItemObject& currentObjectType, Object& currentObject, Handle<Object> startObject,
                     bool moveUp) override;

  void BeginSearch();
  void OnStateChangedHandler(FinderStates state);
  void AfterLanding();
  void AllElementsFoundHandler();
  void EndOfTheGame();

  Handle<Object> _packagePool;
  Handle<CircusBin> _targetPoint;
  Handle<Object> _tornado;
  Handle<Object> _allObjectsToFind;

  Handle<GameHud> _hud;
  FindItems _objectsToFind;
  FinderRules::HintClock _hintClock;
  Handle<Collider> _dragCollider;
  int _foundObjectsCount = 0;
  bool _isReadyToFind = false;
  bool _winThisGame = false;
};
