#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/touch/area.h"

// An area of an object that can be touched; switch it with SetEnabled. A shape whose size is not given takes that of
// its object's sprite. Fields: `offset`, `trigger` (report overlaps), `priority` (see At), and `reach`: how far round
// its shape, in world units however the object is scaled, a finger still touches it, so that a small thing is easy to
// hit.
class Collider : public Component {
 public:
  // The one running collider at a world point: the highest priority (coins have 1, all else 0), then the nearest to
  // the camera, then the one drawn in front.
  static Handle<Collider> At(Vec2 point);
  // Every running collider that reaches into a circle.
  static std::vector<Handle<Collider>> Within(Vec2 center, float radius);

  bool Contains(Vec2 point) const;
  bool Overlaps(const Collider& other) const;
  // In the world.
  Rect Bounds() const;

  void SetOffset(Vec2 offset) { _offset = offset; }
  void SetReach(float reach) { _reach = reach; }

  void ListFields(Fields& fields) override;

  // For the Runtime: OnPress, OnDrag and OnRelease; OnOverlap.
  static void DeliverPointer(bool pressIsTaken);
  static void DeliverOverlaps();

 protected:
  // In the object's own units, before the offset.
  virtual TouchArea Shape() const = 0;
  Rect SpriteBounds() const;

 private:
  bool RunsEarly() const override { return true; }
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;

  TouchArea WorldArea() const;
  bool Beats(const Collider& other) const;

  Vec2 _offset{};
  float _reach = 0;
  bool _trigger = false;
  int _priority = 0;
};

// Fields: `size`, and those of Collider.
class BoxCollider : public Collider {
 public:
  void SetSize(Vec2 size) { _size = size; }
  void ListFields(Fields& fields) override;

 private:
  TouchArea Shape() const override;

  std::optional<Vec2> _size;
};

// Fields: `radius`, and those of Collider.
class CircleCollider : public Collider {
 public:
  float Radius() const { return Shape().radius; }
  void SetRadius(float radius) { _radius = radius; }
  void ListFields(Fields& fields) override;

 private:
  TouchArea Shape() const override;

  std::optional<float> _radius;
};

// Fields: `points`, and those of Collider.
class PolygonCollider : public Collider {
 public:
  void ListFields(Fields& fields) override;

 private:
  TouchArea Shape() const override;

  std::vector<Vec2> _points;
};
