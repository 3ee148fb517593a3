/*
 * Runs a timed search from the opening of the HUD to the payout. OpenHud has to come before
 * StartCount, which uses `_hud`, and BeginSearch then lets OnUpdate take touches. A matched thing
 * leaves through SwellAndFly and is counted in OnObjectTaken when it lands. The last arrival or
 * the timer ends the search through AllElementsFoundHandler.
 */
#include "game/core/finding/panel_finder_controller.h"

#include "engine/draw/display.h"
#include "engine/engine.h"
#include "game/core/hud/game_hud.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr int kSearchSeconds = 60;
constexpr float kSlideSeconds = 1;

}  // namespace

void PanelFinderController::ListFields(Fields& fields) {
  BaseFinderController::ListFields(fields);
  fields.Required("allObjectsToFind", _allObjectsToFind);
}

void PanelFinderController::OpenHud(Vec2 timerHidden, Vec2 timerShown) {
  _hud = GameHud::Open(*this, {.timerHidden = timerHidden, .timerShown = timerShown, .payForScene = true});
  _hud->TimeIsOver.Add(*this, &PanelFinderController::AllElementsFoundHandler);
  // Read while the panel is still out of sight; after StartCount this would be the wrong place to
  // send it back to.
  _panelHidden = _allObjectsToFind->LocalPosition();
}

void PanelFinderController::AddKind(ItemsToFind kind, const Object& pool, Object& logo, Handle<Label> count) {
  InitFindItemType(_objectsToFind, pool, 1, 0, kind, logo, count);
}

void PanelFinderController::KeepCandidatesInSight(float cameraSize) {
  // Takes the view as centred on x = 0. A camera size of 5 and an aspect of 1.5 put the edge at
  // 7.5, so a picture reaching from 7 to 8 is dropped.
  const float edge = cameraSize * Display::Aspect();
  for (FindItemObject& kind : _objectsToFind) {
    std::erase_if(kind.AllItemObjects, [edge](const Handle<Object>& candidate) {
      const Rect picture = candidate->Get<Sprite>().Bounds();
      return picture.min.x < -edge || picture.max.x > edge;
    });
  }
}

Tween PanelFinderController::StartCount(Vec2 panelShown) {
  _hud->StartTimer(kSearchSeconds);
  return MoveLocalTo(*_allObjectsToFind, panelShown, kSlideSeconds);
}

void PanelFinderController::BeginSearch() {
  _isReadyToFind = true;
  _hintClock.Restart();
}

void PanelFinderController::OnUpdate() {
  if (!IsSearching()) return;
  if (const Handle<Collider> pressed = FinderRules::PressedCollider()) {
    // A press on any collider restarts the wait, even if it matches nothing.
    _hintClock.Restart();
    TryToFind(*pressed, _objectsToFind, _foundMovingSpeed, [this] {
      if (IsAllObjectsFound(_objectsToFind)) AllElementsFoundHandler();
    });
  }
  if (_hintClock.Strikes()) ShowHelpObject(FindHelpObject(_objectsToFind));
}

Tween PanelFinderController::SwellAndFly(Vec2 swell, float swellSeconds, float speed) {
  // The arrival below keeps its own copy of the flight, because another touch can change the
  // current kind and object before this one lands.
  const Flight flight = TakeOff(speed);
  Object& item = *flight.object;
  item.Get<Sprite>().SetLayer("Canvas");
  for (const Handle<Object>& child : item.Children()) child->SetOn(false);
  FinderRules::SayWellDone();
  return StartSequence()
      .Then(isShowingHelp ? StopShowingHelp(item) : Swell(item, swell, swellSeconds))
      .ThenCall([] { AudioPlayer::Instance().Play("Zvyk zaleta", 0, 0.7f); })
      .Then(MoveTo(item, flight.target, flight.seconds).Ease(Ease::Linear))
      .ThenCall([this, flight] { OnObjectTaken(*flight.type, *flight.object, nullptr, false); });
}

void PanelFinderController::OnObjectTaken(FindItemObject& kind, Object& item, Handle<Object> startObject, bool moveUp) {
  ++_foundObjectsCount;
  BaseFinderController::OnObjectTaken(kind, item, startObject, moveUp);
  if (kind.ItemIsFound) kind.TickOffLogo();
}

void PanelFinderController::AllElementsFoundHandler() {
  // The timer and the last arrival both lead here. If time runs out while the last thing is
  // flying, its landing calls this again and must not end the search twice.
  if (std::exchange(_winThisGame, true)) return;
  FinderRules::DisableCircleColliders();
  _hud->StopTimer();
  MoveLocalTo(*_allObjectsToFind, _panelHidden, kSlideSeconds);
  OnSearchEnded();
}

void PanelFinderController::ShowPopUp() {
  _hud->Finish(FinderRules::StarsFor(_foundObjectsCount, static_cast<int>(_objectsToFind.size())), _foundObjectsCount);
}
