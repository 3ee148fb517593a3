/*
 * Runs the search from the greeting to the stars. The intro is a chain in which each step starts
 * the next: the pan, the zoom, and then BeginSearch, which lets OnUpdate work and starts the
 * timer. During the search, Pick stores the touched collider and changes the state,
 * TouchController judges the touch, and FindingItemObject flies a wanted thing to its logo.
 * Running out of time and finding everything both end in AllElementsFoundHandler.
 */
#include "game/forest/finder/forest_finder_base.h"

#include "engine/engine.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "game/core/finding/finder_rules.h"
#include "game/core/hud/game_hud.h"
#include "game/core/hud/time_controller.h"

namespace {

constexpr std::size_t kWantedTypes = 7;
constexpr int kSearchSeconds = 60;
// With less than this share of the time left, it is the timer that ends the game.
constexpr float kLeastTimeShare = 0.001f;

constexpr Vec2 kTimerHidden{345, 120};
constexpr Vec2 kTimerShown{345, 0};
constexpr Vec2 kTimerGone{345, 220};
constexpr Vec2 kPanelShown{-56, 0};
constexpr Vec2 kPanelHidden{-56, 115};
constexpr float kPanelSlideSeconds = 1.5f;

// The opening pan goes this far past the place where the search begins.
constexpr float kPanOvershoot = 3;
constexpr float kWholeViewSize = 5;
constexpr float kClosingSeconds = 1;
constexpr float kPunchShare = 1.2f;

constexpr std::array kNotWanted{"zb-47", "zb-48", "zb-49"};

float GetFindingFocusSize(float aspect) { return FinderRules::IsNarrow(aspect) ? 3.4f : 3.6f; }

}  // namespace

void ForestFinderBase::ListFields(Fields& fields) {
  fields.Required("allFoodToFind", _allFoodToFind);
  _strip.ListFields(fields);
}

void ForestFinderBase::OnCreate() {
  // The HUD has to be open before its TimeIsOver event can be listened to.
  _hud = GameHud::Open(*this, {.timerHidden = kTimerHidden, .timerShown = kTimerShown, .payForScene = true});
  _hud->TimeIsOver.Add(*this, &ForestFinderBase::AllElementsFoundHandler);
  AllElementsFoundEvent.Add(*this, &ForestFinderBase::AllElementsFoundHandler);
  OnStateChangedEvent.Add(*this, &ForestFinderBase::OnStateChangedHandler);
  _strip.CreateStartingForestParts();
  GetFindingTypes();
}

void ForestFinderBase::OnStart() {
  After(1, Clock::Real, [this] { FocusOnFindingPlace(); });
}

void ForestFinderBase::OnUpdate() {
  // Outside the search the camera belongs to the tweens of the intro and the ending, and the drift
  // would disturb them.
  if (!_isReadyToFind || _winThisGame) return;
  MoveCamera();
  // Comes after the camera's move, so the strip follows this frame's position and not the last
  // one's.
  _strip.PartsMover();
  if (Pointer::Pressed() && !Interface::Covers(Pointer::Position())) OnPressed();
}

void ForestFinderBase::MoveCamera() {
  Object& camera = Camera::Main();
  camera.SetX(camera.Position().x + Drift());
}

void ForestFinderBase::GetFindingTypes() {
  std::vector<ItemsToFind> types = EnumValues<ItemsToFind>();
  // Compares places in the enumeration, so the forest types must stand together there, with
  // blueberries first.
  std::erase_if(types,
                [&](ItemsToFind type) { return type < ItemsToFind::FOREST_BLUEBERRIES || type > _rules.lastType; });
  Random::Shuffle(types);
  // Keeps the first seven of a shuffled list. The range up to lastType must hold at least seven
  // types, because resize would fill up a shorter list with default values.
  types.resize(kWantedTypes);
  for (const ItemsToFind type : types) {
    Object& logo = _allFoodToFind->Child(Text::Lower(EnumName(type)) + "logo");
    logo.SetOn(true);
    _foodToFind.emplace_back(1, 0, type, logo, logo.Child("count").Get<Label>());
  }
}

Vec2 ForestFinderBase::GetFindingCameraPosition(float aspect) const {
  // A narrow screen has a height of its own, so the focusY of the rules does not count there.
  return FinderRules::IsNarrow(aspect) ? Vec2(-8.4f, -1.3f) : Vec2(-7, _rules.focusY);
}

void ForestFinderBase::FocusOnFindingPlace() {
  const Vec2 position = GetFindingCameraPosition(Display::Aspect());
  const float size = GetFindingFocusSize(Display::Aspect());
  // Position and size are captured by value, since this method has long returned when the pan
  // ends.
  MoveToStartPos(position).OnComplete([=, this] { CloseIn(position, size); });
}

Tween ForestFinderBase::MoveToStartPos(Vec2 startPos) {
  const float greeting = Announce("zb-55");
  // The panel starts before the greeting is over: with a greeting of 5 seconds and a lead of 2, it
  // starts after 3.
  After(greeting - _rules.panelLead, Clock::Real,
        [this] { MoveLocalTo(*_allFoodToFind, kPanelShown, kPanelSlideSeconds); });
  // The pan lasts as long as the greeting. On a narrow screen it goes to -11.4, and CloseIn then
  // comes back to -8.4.
  return MoveXTo(Camera::Main(), startPos.x - kPanOvershoot, greeting).Ease(Ease::Linear);
}

void ForestFinderBase::CloseIn(Vec2 position, float size) {
  // The zoom takes half of the spoken line, so the search and its timer begin while the other half
  // is still to come.
  const float seconds = Announce("zb-56") / 2;
  ZoomTo(Camera::Main(), size, seconds).Ease(Ease::Linear);
  MoveTo(Camera::Main(), position, seconds).Ease(Ease::Linear).OnComplete([this] { BeginSearch(); });
}

void ForestFinderBase::BeginSearch() {
  _isReadyToFind = true;
  _hud->StartTimer(kSearchSeconds);
}

void ForestFinderBase::Pick(Collider& touched) {
  // Must be stored before the state changes, because the handler of that change reads it.
  _dragCollider = touched;
  SetState(FinderStates::STATE_TOUCH_ON_FIND_OBJECT);
}

void ForestFinderBase::OnStateChangedHandler(FinderStates state) {
  if (state != FinderStates::STATE_TOUCH_ON_FIND_OBJECT) return;
  TryToFind(*_dragCollider, _foodToFind, _rules.foundmovingspeed, [this] {
    // If the last thing lands with no more than a thousandth of the time left, the event is not
    // raised and the ending is left to the timer.
    const bool inTime = TimeController::Instance().TimeToArrowAngle() > kLeastTimeShare;
    if (inTime && IsAllObjectsFound(_foodToFind)) AllElementsFoundEvent.Raise();
  });
}

Tween ForestFinderBase::TouchController(Collider& touchedCollider, FindItems& itemsToFindList) {
  Object& object = touchedCollider;
  // An empty tween means that nothing flies. Things without the scene's prefix get no wobble and
  // no remark either.
  if (!HasScenePrefix(object.Name())) return {};
  OnForestThingTouched();
  const Handle<FindItemObject> type = TypeNamedIn(object.Name(), itemsToFindList);
  if (type && type->IsWanted()) return Accept(*type, object);

  Wobble(object);
  // A type on the list that is no longer wanted has already been found. One that is not on the
  // list was never asked for.
  Remark(type ? Random::Pick(FinderRules::kAlreadyFound) : Random::Pick(kNotWanted));
  return {};
}

Tween ForestFinderBase::Punch(Object& object) {
  return Swell(object, object.Scale() * kPunchShare, kPunchDuration).Ease(Ease::Linear);
}

Tween ForestFinderBase::FindingItemObject(float itemMovingSpeed) {
  const Flight flight = TakeOff(itemMovingSpeed);
  Object& object = *flight.object;
  // A berry can be caught while it is still falling.
  Tweens::KillOn(object);
  // Read before the thing goes under its logo, and handed on by value, so that OnObjectTaken can
  // put it back where it was.
  const Handle<Object> startParent = object.Parent();
  const Vec2 startLocalPosition = object.LocalPosition();
  // Under its logo, it keeps up with the drifting camera.
  object.SetParent(flight.type->itemLogoTarget);
  object.Get<Sprite>().SetLayer("Canvas");

  Remark(Random::Pick(FinderRules::kWellDone));
  OnFlightBegun();
  // The swell ends before the flight begins, and the thing is counted only on arrival. Local zero
  // is the logo's own place.
  return StartSequence()
      .Then(Punch(object))
      .Then(MoveLocalTo(object, {}, flight.seconds).Ease(Ease::Linear))
      .ThenCall([=, this] { OnObjectTaken(flight, startParent, startLocalPosition); });
}

void ForestFinderBase::OnObjectTaken(const Flight& flight, Handle<Object> startParent, Vec2 startLocalPosition) {
  // Counts each arrival, before the test of whether its type is complete.
  ++_foundObjectsCount;
  Object& object = *flight.object;
  // Hidden first, so that nobody sees it jump from the logo back to its place in the forest.
  object.SetOn(false);
  object.SetParent(startParent);
  object.SetLocalPosition(startLocalPosition);
  Sprite& sprite = object.Get<Sprite>();
  // Takes the flight's rise off again, so that the order does not grow each time the thing is
  // reused.
  sprite.SetOrder(sprite.Order() - kFlightOrderRise);
  sprite.SetLayer("Default");

  if (!flight.type->CountArrival()) return;
  flight.type->TickOffLogo();
  OnTypeFound();
}

void ForestFinderBase::AllElementsFoundHandler() {
  // Sets the flag and reads its old value in one step, so a second call, from the timer or from
  // the last find, does nothing. The flag also stops the drift before the closing tweens take the
  // camera.
  if (std::exchange(_winThisGame, true)) return;
  FinderRules::DisableCircleColliders();
  _hud->StopTimer(kTimerGone);
  MoveLocalTo(*_allFoodToFind, kPanelHidden, kClosingSeconds);
  ZoomTo(Camera::Main(), kWholeViewSize, kClosingSeconds).Ease(Ease::Linear);
  // Only the height returns to 0, and x stays where the drift left it. The stars are worked out
  // when this move ends, so a thing that lands during the closing second still counts.
  MoveYTo(Camera::Main(), 0, kClosingSeconds).Ease(Ease::Linear).OnComplete([this] {
    _hud->Finish(SetStarsCount(_foundObjectsCount, static_cast<int>(_foodToFind.size())), _foundObjectsCount);
  });
}
