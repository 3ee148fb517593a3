/*
 * Keeps both the side and the taken state of a seat in the name of its object. InitMugTray has to
 * run before the food and drink getters are used, since until then they return the holders
 * themselves.
 */
#include "game/core/crowd/background_mug.h"

#include "engine/engine.h"

namespace {

constexpr char kTakenMark[] = "employed";

bool IsLeft(const Object& point) { return Text::Contains(point.Name(), "left"); }

}  // namespace

void BackgroundMug::ListFields(Fields& fields) {
  fields.Required("mugPoints", _mugPoints);
  fields.Required("leftFoodOnMugTray", _leftFoodOnMugTray);
  fields.Required("rightFoodOnMugTray", _rightFoodOnMugTray);
  fields.Required("leftDrinkOnMugTray", _leftDrinkOnMugTray);
  fields.Required("rightDrinkOnMugTray", _rightDrinkOnMugTray);
}

void BackgroundMug::InitMugTray() {
  // Pointers to the fields, because each holder is replaced by the child chosen from it. A second
  // call would therefore choose among the children of that thing.
  for (Handle<Object>* holder :
       {&_leftFoodOnMugTray, &_rightFoodOnMugTray, &_leftDrinkOnMugTray, &_rightDrinkOnMugTray}) {
    *holder = Random::Pick((*holder)->Children());
    (*holder)->SetOn(true);
  }
}

// The first untaken seat in field order, or an empty handle once all are taken, which ends the
// seating.
Handle<Object> BackgroundMug::GetFreeMugPoint() const {
  for (const Handle<Object>& point : _mugPoints) {
    if (!Text::Contains(point->Name(), kTakenMark)) return point;
  }
  return {};
}

void BackgroundMug::EmployMugPoint(Object& point) { point.SetName(point.Name() + kTakenMark); }

Object& BackgroundMug::GetFoodBasedOnPoint(const Object& point) const {
  return IsLeft(point) ? *_leftFoodOnMugTray : *_rightFoodOnMugTray;
}

Object& BackgroundMug::GetDrinkBasedOnPoint(const Object& point) const {
  return IsLeft(point) ? *_leftDrinkOnMugTray : *_rightDrinkOnMugTray;
}
