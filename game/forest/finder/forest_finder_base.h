#pragma once

#include <string_view>

#include "game/core/finding/base_finder_controller.h"
#include "game/forest/finder/forest_strip.h"

class GameHud;

// The game that both forest finders play: the camera drifts along an endless forest, and there is a minute to find
// one each of seven berries and mushrooms.
// Fields: `allFoodToFind`, the panel with a "<type>logo" for each type, and those of ForestStrip.
class ForestFinderBase : public BaseFinderController {
 public:
  // All seven are found, with time left.
  Event<> AllElementsFoundEvent;

  const FindItems& GetListFoodToFind() const { return _foodToFind; }

  void ListFields(Fields& fields) override;

 protected:
  struct Rules {
    // The wanted types are drawn from the first forest type up to this one.
    ItemsToFind lastType;
    // The camera's height during the search, on all but narrow screens.
    float focusY;
    // The panel comes this many seconds before the greeting ends.
    float panelLead;
    // Units a second.
    float foundmovingspeed;
  };

  // The seconds of a wobble, and of a found thing's swell before it flies.
  static constexpr float kPunchDuration = 0.5f;

  explicit ForestFinderBase(const Rules& rules) : _rules(rules) {}

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // Every frame of the search: how far the camera moves, and then the press, if there is one.
  virtual float Drift() const = 0;
  virtual void OnPressed() = 0;

  // The wanted type that an object of this name is of, if any.
  virtual Handle<FindItemObject> TypeNamedIn(std::string_view name, FindItems& types) const = 0;
  virtual void OnForestThingTouched() {}
  virtual void Wobble(Object& object) = 0;
  virtual void OnFlightBegun() {}
  virtual void OnTypeFound() {}

  // The first returns the line's seconds. The second is dropped if it would talk over something.
  virtual float Announce(std::string_view line) = 0;
  virtual void Remark(std::string_view line) = 0;

  virtual int SetStarsCount(int foundObjectsCount, int targetObjectsCount) const = 0;

  // Lets it fly to its logo if it is wanted, and wobble if it is not.
  void Pick(Collider& touched);
  Tween Punch(Object& object);
  bool HasEnded() const { return _winThisGame; }

 private:
  void GetFindingTypes();
  void MoveCamera();

  // The intro: a pan during the greeting, and then a zoom to where the search begins.
  Vec2 GetFindingCameraPosition(float aspect) const;
  void FocusOnFindingPlace();
  Tween MoveToStartPos(Vec2 startPos);
  void CloseIn(Vec2 position, float size);
  void BeginSearch();

  void OnStateChangedHandler(FinderStates state);
  Tween TouchController(Collider& touchedCollider, FindItems& itemsToFindList) override;
  Tween FindingItemObject(float itemMovingSpeed) override;
  using BaseFinderController::OnObjectTaken;
  void OnObjectTaken(const Flight& flight, Handle<Object> startParent, Vec2 startLocalPosition);
  void AllElementsFoundHandler();

  const Rules _rules;
  Handle<Object> _allFoodToFind;
  ForestStrip _strip;

  Handle<GameHud> _hud;
  FindItems _foodToFind;
  Handle<Collider> _dragCollider;
  int _foundObjectsCount = 0;
  bool _isReadyToFind = false;
  // The game is over, whatever its outcome.
  bool _winThisGame = false;
};
