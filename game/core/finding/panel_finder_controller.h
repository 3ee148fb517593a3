#pragma once

#include "game/core/finding/base_finder_controller.h"
#include "game/core/finding/finder_rules.h"

class GameHud;

// A minute's search for one thing of each kind that a panel of logos shows. A found thing flies to its logo and ticks
// it off, so the panel lies on a camera canvas. A candidate's children, such as its shadow, do not fly with it.
// Fields: `allObjectsToFind`, the panel, placed out of sight.
class PanelFinderController : public BaseFinderController {
 public:
  const FindItems& ObjectsToFind() const { return _objectsToFind; }
  bool IsSearching() const { return _isReadyToFind && !_winThisGame; }

  void ListFields(Fields& fields) override;

 protected:
  void OpenHud(Vec2 timerHidden, Vec2 timerShown);
  void AddKind(ItemsToFind kind, const Object& pool, Object& logo, Handle<Label> count = {});
  // Before placing: drops the candidates that lie too far out for this screen.
  void KeepCandidatesInSight(float cameraSize);

  // Slides the timer and the panel in, and returns the panel's slide.
  Tween StartCount(Vec2 panelShown);
  // From now on touches count and hints come.
  void BeginSearch();
  // For FindingItemObject: the current thing swells by that much, and then flies.
  Tween SwellAndFly(Vec2 swell, float swellSeconds, float speed);
  void ShowPopUp();

  // Once, when everything is found or the time is over; the panel and the timer are on their way out.
  virtual void OnSearchEnded() = 0;

  FindItems _objectsToFind;
  Handle<Object> _allObjectsToFind;
  // In world units a second.
  float _foundMovingSpeed = 1;

 private:
  void OnUpdate() override;
  void OnObjectTaken(FindItemObject& kind, Object& item, Handle<Object> startObject, bool moveUp) override;
  void AllElementsFoundHandler();

  Handle<GameHud> _hud;
  FinderRules::HintClock _hintClock;
  Vec2 _panelHidden{};
  int _foundObjectsCount = 0;
  bool _isReadyToFind = false;
  bool _winThisGame = false;
};
