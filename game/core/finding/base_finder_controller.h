#pragma once

#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "game/core/finding/find_item_object.h"
#include "game/core/level/base_scene_controller.h"

// What the finding games share: placing, matching a touch, the flight to the logo, and the hint.
// game/core/finding/finder_rules.h has the smaller things that most of them do alike.
class BaseFinderController : public BaseSceneController {
 public:
  enum class FinderStates { STATE_TOUCH_ON_FIND_OBJECT, NONE };

  // Raised by every SetState, also when nothing changes.
  Event<FinderStates> OnStateChangedEvent;
  FinderStates State() const { return _state; }
  void SetState(FinderStates state);

  // Appends a kind whose candidates are the children of `poolParent`.
  static FindItemObject& InitFindItemType(FindItems& allTypesOfLevelItems, const Object& poolParent, int targetCount,
                                          int currentFinding, ItemsToFind typeOfItem, Handle<Object> target,
                                          Handle<Label> textTargetCount = {});
  // Of each kind, these place from its target count up to four (if it has as many), and exactly its target count.
  static void InitFindTypeObjects(FindItems& findTypesPool, float radius);
  static void InitFindTypeObjectsFixedCounts(FindItems& findTypesPool, float radius);

  // The first placed object that is still on, of the last kind that is not complete.
  static Handle<Object> FindHelpObject(const FindItems& allLevelItems);
  // Brings it to the front and lets it swell three times. Both do nothing for none.
  void ShowHelpObject(Handle<Object> helpItemObject);
  // Ends the hint and scales this object to the hinted one's size. The raised order and isShowingHelp stay.
  Tween StopShowingHelp(Handle<Object> helpItemObject);

 protected:
  // The found object on its way.
  struct Flight {
    Handle<FindItemObject> type;
    Handle<Object> object;
    // The logo's place in the world, and the time to get there.
    Vec2 target;
    float seconds;
  };

  static constexpr int kFlightOrderRise = 15;

  // The whole of a find: TouchController, on a match FindingItemObject, and after the arrival `afterArrival`.
  void TryToFind(Collider& touched, FindItems& itemsToFindList, float itemMovingSpeed, const Action& afterArrival);

  // Returns Accept's tween for a wanted candidate of the touched object's name, and else an empty one.
  virtual Tween TouchController(Collider& touchedCollider, FindItems& itemsToFindList);
  // Flies the current object to its logo. End the sequence with a ThenCall of the arrival and return it, so that what
  // the caller chains on its completion always comes after the arrival.
  virtual Tween FindingItemObject(float itemMovingSpeed);
  // The arrival. The object goes back under `startObject`, if there is one; with `moveUp` a complete logo slides away.
  virtual void OnObjectTaken(FindItemObject& currentObjectType, Object& currentObject, Handle<Object> startObject,
                             bool moveUp);

  // For overrides. Accept makes these the current kind and object, and returns a tween that completes at once.
  Tween Accept(FindItemObject& type, Object& object);
  // Counts the current object as in flight, disables its collider and raises its order; its layer is left alone.
  Flight TakeOff(float itemMovingSpeed);
  // Grows by `amount` and settles again.
  Tween Swell(Object& object, Vec2 amount, float seconds);

  // In any letter case, the name contains the first four letters of the scene's.
  static bool HasScenePrefix(std::string_view objName);
  static bool IsAllObjectsFound(const FindItems& itemsToFindList);
  // The name contains a kind's name: in lower case for the first two, in upper case for the third.
  static bool IsObjectOfSomeFindType(std::string_view objName, FindItems& findTypesPool);
  static Handle<FindItemObject> GetFindTypeByObjectName(std::string_view objName, FindItems& findTypesPool);
  static Handle<FindItemObject> GetFindTypeByEnum(std::string_view objName, FindItems& findTypesPool);
  // The first whose name contains `objName`.
  static Handle<Object> GetItemObjectByType(std::string_view objName,
                                            const std::vector<Handle<Object>>& allObjectsOfType);

  Vec2 helpObjectStartScale{1, 1};
  bool isShowingHelp = false;
  Sequence helperSequence;
  // What the last successful touch matched.
  Handle<FindItemObject> _currentTypeFindingObject;
  Handle<Object> _currentFindingObject;

 private:
  FinderStates _state = FinderStates::STATE_TOUCH_ON_FIND_OBJECT;
  Handle<Object> _hinted;
};
