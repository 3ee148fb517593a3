#include "engine/scene/object.h"

namespace {

// What an object's parents do to it. A zero scale counts as 1 here, so that there is always a way back: an object that
// is put under a parent shrunk to nothing has its old pose again when the parent has grown.
struct Surroundings {
  Matrix toWorld;
  Vec2 scale{1, 1};
  float turn = 0;

  // In a mirror, turns go the other way round.
  float Handedness() const { return scale.x * scale.y < 0 ? -1.f : 1.f; }
};

Vec2 WithoutZero(Vec2 scale) { return {scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y}; }

Surroundings Inside(Handle<Object> object) {
  if (!object) return {};
  const Surroundings outer = Inside(object->Parent());
  const Vec2 scale = WithoutZero(object->MountPlace().scale * object->Scale());
  return {outer.toWorld * Matrix::Of(object->ToParent().origin, object->LocalTurn(), scale), outer.scale * scale,
          outer.turn + outer.Handedness() * object->LocalTurn()};
}

}  // namespace

Matrix Object::ToWorld() const { return _parent ? _parent->ToWorld() * ToParent() : ToParent(); }

Vec2 Object::Position() const {
  const Vec2 local = MountPlace().point + _position;
  return _parent ? _parent->ToWorld() * local : local;
}

void Object::SetPosition(Vec2 position) {
  _position = (_parent ? Inside(*_parent).toWorld.Inverse() * position : position) - MountPlace().point;
}

float Object::Turn() const {
  const Surroundings around = Inside(Parent());
  return around.turn + around.Handedness() * _turn;
}

void Object::SetTurn(float degrees) {
  const Surroundings around = Inside(Parent());
  _turn = around.Handedness() * (degrees - around.turn);
}

Vec2 Object::WorldScale() const {
  const Vec2 scale = MountPlace().scale * _scale;
  return _parent ? _parent->WorldScale() * scale : scale;
}

float Object::Depth() const { return _parent ? _parent->Depth() + _depth : _depth; }

void Object::SetDepth(float depth) { _depth = _parent ? depth - _parent->Depth() : depth; }

void Object::SetParent(Handle<Object> parent) {
  const Surroundings before = Inside(Parent());
  const Surroundings after = Inside(parent);
  const Vec2 position = before.toWorld * (MountPlace().point + _position);
  const float turn = Turn();
  const float depth = Depth();
  SetParentKeepingLocal(parent);
  _scale *= before.scale / after.scale;
  SetPosition(position);
  SetTurn(turn);
  SetDepth(depth);
}
