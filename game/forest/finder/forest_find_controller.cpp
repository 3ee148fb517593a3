/*
 * Puts out mushrooms of three kinds, pans the camera, lowers the panel, and then points at a
 * mushroom whenever the hint clock strikes. OnCreate fills _foodToFind with one Want for each
 * kind, and the sequence in OnStart ends by opening the search. From then on, OnUpdate restarts
 * the clock at each press on a collider.
 */
#include "game/forest/finder/forest_find_controller.h"

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace {

constexpr int kMostOfAKind = 4;
constexpr float kMushroomRoom = 0.75f;
constexpr float kPanSeconds = 4;
constexpr float kPanelDrop = 1.5f;
constexpr float kPanelDropSeconds = 2;

int ShowRandomCount(Label& text) {
  const int count = Random::Int(1, kMostOfAKind + 1);
  text.SetText(std::to_string(count));
  return count;
}

Label& CountOf(const Object& logo) { return logo.Child("count").Get<Label>(); }

}  // namespace

void ForestFindController::ListFields(Fields& fields) {
  fields.Required("boletusPool", _boletusPool);
  fields.Required("dubovikPool", _dubovikPool);
  fields.Required("chanterellePool", _chanterellePool);
  fields.Required("allFoodToFind", _allFoodToFind);
  fields.Required("strawberryTextCount", _strawberryTextCount);
  fields.Required("cranberryTextCount", _cranberryTextCount);
}

void ForestFindController::OnCreate() {
  // The berries show a count, but are not wanted.
  ShowRandomCount(*_strawberryTextCount);
  ShowRandomCount(*_cranberryTextCount);
  ShowRandomCount(CountOf(LogoOf(ItemsToFind::FOREST_BLUEBERRIES)));

  Want(ItemsToFind::FOREST_BOLETUS, *_boletusPool);
  Want(ItemsToFind::FOREST_DUBOVIK, *_dubovikPool);
  Want(ItemsToFind::FOREST_CHANTERELLE, *_chanterellePool);
  // Takes the whole list, so it must follow the last Want.
  InitFindTypeObjects(_foodToFind, kMushroomRoom);
}

void ForestFindController::OnStart() {
  After(1, Clock::Real, [this] {
    StartSequence()
        .Then(MoveXTo(Camera::Main(), 0, kPanSeconds).Ease(Ease::Linear))
        .Then(MoveYTo(*_allFoodToFind, _allFoodToFind->Position().y - kPanelDrop, kPanelDropSeconds))
        .OnComplete([this] {
          _isReadyToFind = true;
          _hintClock.Restart();
        });
  });
}

void ForestFindController::OnUpdate() {
  // Presses during the intro do not touch the clock. It is restarted once the panel is down.
  if (_isReadyToFind && FinderRules::PressedCollider()) _hintClock.Restart();
  if (_hintClock.Strikes()) ShowHelpObject(FindHelpObject(_foodToFind));
}

Object& ForestFindController::LogoOf(ItemsToFind type) const {
  // The child's name is made from the enumerator's, as in "forest_boletuslogo", so renaming either
  // one breaks the lookup.
  return _allFoodToFind->Child(Text::Lower(EnumName(type)) + "logo");
}

void ForestFindController::Want(ItemsToFind type, const Object& pool) {
  Object& logo = LogoOf(type);
  // The number is drawn once, for both the label and the list, so the panel shows the count that
  // is really wanted.
  InitFindItemType(_foodToFind, pool, ShowRandomCount(CountOf(logo)), 0, type, logo, CountOf(logo));
}
