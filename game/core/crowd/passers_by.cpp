/*
 * Lends characters from a waiting pool to a path and takes them back. SendOne unparents a
 * character, places it at one end and starts a tween; the tween's end calls ReturnCharacter, which
 * parents it to the pool again. Being a child of the pool is thus what makes a character
 * available.
 */
#include "game/core/crowd/passers_by.h"

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"
#include "game/core/helpers/sprite_order_and_layer_controller.h"

namespace {

constexpr float kPathScale = 0.4f;
constexpr int kDepthSlots = 10;

}  // namespace

void PassersBy::ListFields(Fields& fields) {
  fields.Required("customersParent", _customersParent);
  fields.Required("positionsPoolParent", _positionsPoolParent);
  fields.Required("walkSpeed", _walkSpeed);
  // WalkDuration divides by it.
  fields.Check(_walkSpeed > 0, "walkSpeed must be above 0");
}

void PassersBy::OnCreate() {
  _customerLayers = Extensions::CyclicList<int>(Extensions::ToListOfIntegers(kDepthSlots));
  for (const Handle<Object>& character : _customersParent->Children()) character->SetOn(false);
}

Handle<Object> PassersBy::SendOne() {
  if (_customersParent->ChildCount() == 0) return {};
  Object& character = *Random::Pick(_customersParent->Children());
  // Out of the pool while it walks, so the next call cannot pick it again.
  character.SetParent({});
  character.SetOn(true);
  character.FindInTree<Animator>()->PlayState("walk_footOUT", 0);

  auto& orders = character.Get<SpriteOrderAndLayerController>();
  orders.SetLayer(_customerLayers.Get());
  orders.SetEditorLayer("Characters");

  std::vector<Vec2> points = PathPoints();
  // PathPoints builds a new list each time, so turning it round leaves the path itself as it is.
  if (Random::Int(0, 2) == 1) std::ranges::reverse(points);
  Walk(character, std::move(points));
  return character;
}

void PassersBy::Walk(Object& character, std::vector<Vec2> points) {
  character.SetPosition(points.at(0));
  // The sign of x mirrors the character to face its far end. Both ends are compared before the
  // first point is erased below.
  character.SetScale({points.front().x < points.back().x ? kPathScale : -kPathScale, kPathScale});
  // The character already stands there, so the tween gets just the points still ahead.
  points.erase(points.begin());
  MoveAlong(character, std::move(points), WalkDuration(), PathShape::Curved)
      .Ease(Ease::Linear)
      .OnComplete([this, &character] { ReturnCharacter(character); });
}

// Ends the walk before its completion callback, so the character stays out of the pool until
// ReturnCharacter is called.
void PassersBy::TakeOffPath(Object& character) { Tweens::KillOn(character); }

void PassersBy::ReturnCharacter(Object& character) {
  character.SetOn(false);
  character.SetParent(_customersParent);
}

std::vector<Vec2> PassersBy::PathPoints() const {
  std::vector<Vec2> points;
  for (const Handle<Object>& point : _positionsPoolParent->Children()) points.push_back(point->Position());
  return points;
}

float PassersBy::WalkDuration() const {
  const std::vector<Vec2> points = PathPoints();
  float length = 0;
  // Sums the straight stretches: points at x = 0, 3 and 7 with a speed of 2 give 7 / 2 = 3.5
  // seconds. Fewer than two points give 0.
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length / _walkSpeed;
}
