/*
 * Turns the pointer's raw state into a record of one drag, which the level's step reads before a
 * release wipes it.
 */
#include "game/core/level/pointer_record.h"

#include "engine/draw/camera.h"
#include "engine/touch/input.h"

void PointerRecord::ReadButton() {
  mouseDown = Pointer::Pressed();
  mouseDrag = Pointer::IsDown();
  mouseUp = Pointer::Released();
}

void PointerRecord::FollowPointer() {
  if (mouseDown) currMouseScreenPos = Pointer::Position();
  if (!mouseDrag) return;
  // In the frame of the press both positions are equal, so the first move is zero. Later, 2 units
  // right and 2 back left make a dragDeltaWorld of 4, but a zero vector.
  prevMouseScreenPos = std::exchange(currMouseScreenPos, Pointer::Position());
  const Vec2 move = GetMouseDeltaWorld();
  dragDeltaWorld += glm::length(move);
  dragDeltaVectorWorld += move;
}

void PointerRecord::ForgetReleasedPointer() {
  if (!mouseUp) return;
  prevMouseScreenPos.reset();
  currMouseScreenPos.reset();
  dragDeltaWorld = 0;
  dragDeltaVectorWorld = {};
}

Vec2 PointerRecord::GetMouseDeltaWorld() const {
  if (!prevMouseScreenPos || !currMouseScreenPos) return {};
  const Camera& camera = Camera::Main();
  return camera.ToWorld(*currMouseScreenPos) - camera.ToWorld(*prevMouseScreenPos);
}
