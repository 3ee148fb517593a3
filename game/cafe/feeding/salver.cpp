/*
 * Serves products by switching on copies that already lie in the holders, so the tray's contents
 * are simply the children that are on. The place and scale found at creation are the home to which
 * ResetSalver returns it after MoveToTable.
 */
#include "game/cafe/feeding/salver.h"

#include "engine/engine.h"

namespace Fendrel::Objects {

namespace {

constexpr float kTableScale = 0.22f;

}  // namespace

void Salver::OnCreate() {
  _counterPlace = Self().Position();
  _counterScale = Self().Scale();
}

Object& Salver::Holder(Course course) const {
  return Self().Child(course == Course::Dessert ? "dessert_holder" : "coffee_holder");
}

void Salver::ActiveOrderOnSalver(Course course, std::string_view product) {
  Object& served = Holder(course).Child(product);
  served.SetOn(true);
  PunchScale(served, {0.15f, -0.15f}, 0.2f, {.vibrato = 0});
}

// Finds the first copy that is on. A holder should have no more than one on, since
// DisablesSelectedOrder would leave a second lying there.
Handle<Object> Salver::Served(Course course) const {
  for (const Handle<Object>& product : Holder(course).Children()) {
    if (product->IsOn()) return product;
  }
  return {};
}

void Salver::DisablesSelectedOrder(Course course) {
  if (const Handle<Object> served = Served(course)) served->SetOn(false);
}

void Salver::Empty() {
  DisablesSelectedOrder(Course::Dessert);
  DisablesSelectedOrder(Course::Coffee);
}

// The wait only leaves time for the shrinking, which is not done here; with the growth the
// sequence lasts 0.37 s.
Tween Salver::MoveToTable(Vec2 place) {
  return StartSequence()
      .ThenWait(0.22f)
      .ThenCall([this, place] {
        Self().SetPosition(place);
        SalverChangeLayerName("Default");
      })
      .Then(ScaleTo(*this, kTableScale, 0.15f));
}

void Salver::ResetSalver() {
  Empty();
  SalverChangeLayerName("Foreground");
  Self().SetPosition(_counterPlace);
  Self().SetScale(_counterScale);
  Self().SetOn(false);
}

void Salver::SalverChangeLayerName(std::string_view layer) {
  for (const Handle<Sprite>& sprite : Self().AllInTree<Sprite>()) sprite->SetLayer(layer);
}

}  // namespace Fendrel::Objects
