/*
 * Matches a touched collider to a wanted item by name, flies the item to its logo and counts it.
 * TryToFind chains the steps: TouchController accepts the touch and stores the item in the current
 * fields, and FindingItemObject takes it off from there and ends in OnObjectTaken. Hints run
 * beside this with their own sequence and remembered scale. Types and their candidate objects are
 * set up first by InitFindItemType, then placed by one of the two InitFindTypeObjects methods.
 */
#include "game/core/finding/base_finder_controller.h"

#include <ranges>

#include "engine/engine.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr int kMostOfAKind = 4;
constexpr std::size_t kScenePrefixLength = 4;
constexpr int kHintOrder = 200;
constexpr int kHintSwells = 3;
constexpr float kLogoRise = 180;

template <class Test>
Handle<FindItemObject> FirstType(FindItems& types, Test test) {
  const auto found = std::ranges::find_if(types, test);
  return found == types.end() ? nullptr : Handle(*found);
}

template <class Test>
Handle<Object> FirstObject(const std::vector<Handle<Object>>& objects, Test test) {
  // Empty handles in the list are passed over and not tested.
  const auto found = std::ranges::find_if(objects, [&](const Handle<Object>& each) { return each && test(*each); });
  return found == objects.end() ? nullptr : *found;
}

}  // namespace

void BaseFinderController::SetState(FinderStates state) {
  // Stored before the event, so that listeners see the new state.
  _state = state;
  OnStateChangedEvent.Raise(state);
}

FindItemObject& BaseFinderController::InitFindItemType(FindItems& allTypesOfLevelItems, const Object& poolParent,
                                                       int targetCount, int currentFinding, ItemsToFind typeOfItem,
                                                       Handle<Object> target, Handle<Label> textTargetCount) {
  auto& type = allTypesOfLevelItems.emplace_back(targetCount, currentFinding, typeOfItem, target, textTargetCount);
  // The candidates are the children the pool has at this moment; ones added later are not
  // included.
  type.AllItemObjects = poolParent.Children();
  return type;
}

void BaseFinderController::InitFindTypeObjects(FindItems& findTypesPool, float radius) {
  for (FindItemObject& type : findTypesPool) {
    const int most = std::min(kMostOfAKind, static_cast<int>(type.AllItemObjects.size()));
    // Places at least as many as must be found, and at least one. A target of 2 with six objects
    // gives most = 4 and the bounds 2 and 5.
    type.Place(Random::Int(std::max(type.targetFindingCount, 1), most + 1), radius);
  }
}

void BaseFinderController::InitFindTypeObjectsFixedCounts(FindItems& findTypesPool, float radius) {
  for (FindItemObject& type : findTypesPool) type.Place(type.targetFindingCount, radius);
}

void BaseFinderController::TryToFind(Collider& touched, FindItems& itemsToFindList, float itemMovingSpeed,
                                     const Action& afterArrival) {
  // The flight hangs on the completion of the accepting timer. A refused touch returns an empty
  // Tween, with no such timer behind it.
  TouchController(touched, itemsToFindList).OnComplete([this, itemMovingSpeed, afterArrival] {
    FindingItemObject(itemMovingSpeed).OnComplete(afterArrival);
  });
}

Tween BaseFinderController::TouchController(Collider& touchedCollider, FindItems& itemsToFindList) {
  const std::string name = Text::Lower(touchedCollider.Self().Name());
  if (!HasScenePrefix(name)) return {};
  for (FindItemObject& type : itemsToFindList) {
    // A type that needs no more is skipped, so a later type whose name also fits can still accept
    // the object.
    if (!type.IsNamedIn(name) || !type.IsWanted()) continue;
    // Whole names are compared, ignoring case, and the first equal one wins, so the objects of a
    // type need distinct names.
    const auto match = FirstObject(type.AllItemObjects, [&](Object& each) { return Text::Lower(each.Name()) == name; });
    if (match) return Accept(type, *match);
  }
  return {};
}

Tween BaseFinderController::Accept(FindItemObject& type, Object& object) {
  _currentTypeFindingObject = type;
  _currentFindingObject = object;
  // An empty timer of no length, there to give the caller a live Tween to attach its OnComplete
  // to.
  return After(0, Clock::Real, [] {});
}

// Reads the item that Accept stored, so it must follow an accepted touch. The speed must not be 0:
// a distance of 600 at speed 300 gives a flight of 2 seconds.
BaseFinderController::Flight BaseFinderController::TakeOff(float itemMovingSpeed) {
  Object& object = *_currentFindingObject;
  _currentTypeFindingObject->incrementCurrentCount();
  // A second touch during the flight must not count the same object again.
  object.Get<CircleCollider>().SetEnabled(false);
  Sprite& sprite = object.Get<Sprite>();
  sprite.SetOrder(sprite.Order() + kFlightOrderRise);
  const Vec2 target = _currentTypeFindingObject->itemLogoTarget->Position();
  return {_currentTypeFindingObject, object, target, glm::distance(object.Position(), target) / itemMovingSpeed};
}

Tween BaseFinderController::Swell(Object& object, Vec2 amount, float seconds) {
  return PunchScale(object, amount, seconds, {.vibrato = 0, .elasticity = 0});
}

Tween BaseFinderController::FindingItemObject(float itemMovingSpeed) {
  // Kept by value and captured below, because another find may replace the current fields while
  // this object is still flying.
  const Flight flight = TakeOff(itemMovingSpeed);
  Object& object = *flight.object;
  object.Get<Sprite>().SetLayer("Canvas");
  return StartSequence()
      .Then(Swell(object, object.Scale() + 0.5f, 1))
      .Then(MoveTo(object, flight.target, flight.seconds))
      .ThenCall([this, flight] { OnObjectTaken(*flight.type, *flight.object, nullptr, true); });
}

// Ends a flight. With a startObject the thing goes back under it for another use; without one it
// is just switched off where it arrived.
void BaseFinderController::OnObjectTaken(FindItemObject& currentObjectType, Object& currentObject,
                                         Handle<Object> startObject, bool moveUp) {
  currentObject.SetOn(false);
  if (startObject) {
    currentObject.SetParent(startObject);
    currentObject.SetLocalPosition({});
    Sprite& sprite = currentObject.Get<Sprite>();
    // Undoes the rise from TakeOff, and puts the first child, which must have a Sprite, right
    // behind its parent again.
    sprite.SetOrder(sprite.Order() - kFlightOrderRise);
    currentObject.Child(0).Get<Sprite>().SetOrder(sprite.Order() - 1);
  }
  // Sound and logo movement follow only when CountArrival answers true.
  if (!currentObjectType.CountArrival()) return;
  AudioPlayer::Instance().Play("galochka");
  Object& logo = *currentObjectType.itemLogoTarget;
  if (moveUp) MoveLocalYTo(logo, logo.LocalPosition().y + kLogoRise, 0.8f);
}

// Goes from the last type back to the first and stops at the first one not yet found. If none of
// its placed objects is switched on, the result is empty, and earlier types are not tried.
Handle<Object> BaseFinderController::FindHelpObject(const FindItems& allLevelItems) {
  for (const FindItemObject& type : allLevelItems | std::views::reverse) {
    if (!type.ItemIsFound) return FirstObject(type.ItemObjectsOnSceene, [](Object& each) { return each.IsOn(); });
  }
  return {};
}

void BaseFinderController::ShowHelpObject(Handle<Object> helpItemObject) {
  if (!helpItemObject) return;
  isShowingHelp = true;
  _hinted = helpItemObject;
  // StopShowingHelp returns to this scale, so it is read before the first swell.
  helpObjectStartScale = helpItemObject->Scale();
  const Handle<Sprite> sprite = helpItemObject->Get<Sprite>();
  helperSequence = StartSequence();
  for (int i = 0; i < kHintSwells; ++i) helperSequence.Then(Swell(*helpItemObject, helpObjectStartScale * 1.05f, 1));
  // The capture reads the order here, before the line below raises it to the hint's, so the old
  // order comes back after the three swells. The handle is tested because the object may be gone
  // by then.
  helperSequence.OnComplete([this, sprite, order = sprite->Order()] {
    isShowingHelp = false;
    if (sprite) sprite->SetOrder(order);
  });
  sprite->SetOrder(kHintOrder);
}

// An empty handle leaves a running hint alone. Otherwise the thing eases back to the scale that
// ShowHelpObject saved, so a hint must have been shown before.
Tween BaseFinderController::StopShowingHelp(Handle<Object> helpItemObject) {
  if (!helpItemObject) return {};
  // The child may have found something else, and the hinted thing must not stay swollen.
  if (helperSequence.IsAlive() && _hinted && _hinted != helpItemObject) ScaleTo(*_hinted, helpObjectStartScale, 0.5f);
  // Ended before the scaling back, or both would set the same scale.
  helperSequence.Kill();
  return ScaleTo(*helpItemObject, helpObjectStartScale, 0.5f);
}

bool BaseFinderController::HasScenePrefix(std::string_view objName) {
  // Compares without case and accepts the prefix anywhere in the name: in a scene called "Park_2",
  // both "park_ball" and "big_park_ball" pass.
  return Text::Contains(Text::Lower(objName), Text::Lower(World::ActiveScene().Name().substr(0, kScenePrefixLength)));
}

bool BaseFinderController::IsAllObjectsFound(const FindItems& itemsToFindList) {
  // An empty list counts as all found.
  return std::ranges::all_of(itemsToFindList, &FindItemObject::ItemIsFound);
}

bool BaseFinderController::IsObjectOfSomeFindType(std::string_view objName, FindItems& findTypesPool) {
  return bool(GetFindTypeByObjectName(objName, findTypesPool));
}

Handle<FindItemObject> BaseFinderController::GetFindTypeByObjectName(std::string_view objName,
                                                                     FindItems& findTypesPool) {
  return FirstType(findTypesPool, [&](const FindItemObject& type) { return type.IsNamedIn(objName); });
}

// Looks for the type's itemTypeName inside objName with the case as given, whereas
// GetFindTypeByObjectName leaves the test to IsNamedIn. The first fitting type wins; with none the
// handle is empty.
Handle<FindItemObject> BaseFinderController::GetFindTypeByEnum(std::string_view objName, FindItems& findTypesPool) {
  return FirstType(findTypesPool,
                   [&](const FindItemObject& type) { return Text::Contains(objName, type.itemTypeName); });
}

// Here the object's name has to contain objName, the other way round from the type lookups: "ball"
// finds "park_ball_1".
Handle<Object> BaseFinderController::GetItemObjectByType(std::string_view objName,
                                                         const std::vector<Handle<Object>>& allObjectsOfType) {
  return FirstObject(allObjectsOfType, [&](Object& each) { return Text::Contains(each.Name(), objName); });
}
