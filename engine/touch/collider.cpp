/*
 * Finds what the pointer touches and which colliders overlap, and tells the components of their
 * objects. Colliders enter and leave the shared lists as they are switched on and off; each query
 * works out their world areas afresh, so a moved object needs no update here. The held object and
 * the contacts last from one delivery to the next, which is how a drag finds its object and a
 * lasting overlap is told once.
 */
#include "engine/touch/collider.h"

#include <algorithm>
#include <tuple>

#include "engine/content/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/runtime.h"
#include "engine/touch/input.h"

namespace {

using Colliders = std::vector<Handle<Collider>>;
using Contact = std::pair<Handle<Collider>, Handle<Collider>>;

struct Touchables {
  Colliders running;
  Colliders triggers;
  std::vector<Contact> contacts;
  Handle<Object> held;
};

Touchables& State() { return Runtime::State<Touchables>(); }

// The types are deduced from the notice alone, and the arguments convert to them. IsRunning is
// asked just before each call, as an earlier component's notice may have switched this one off.
template <class... Args>
void Tell(const Object& object, void (Component::*notice)(Args...), std::type_identity_t<Args>... args) {
  for (const Handle<Component>& component : object.Components()) {
    if (component->IsRunning()) Guarded(*component, [&] { (*component.*notice)(args...); });
  }
}

// An object without a picture of its own, such as a character, ranks with its first part. One with none ranks last.
std::optional<DrawRank> RankOf(const Object& object) {
  const Handle<Drawable> drawable = object.FindInTree<Drawable>();
  return drawable ? std::optional(drawable->Rank()) : std::nullopt;
}

// Sibling indices from the root down. Compared as lists, a child beats its parent: {0, 2, 0} is
// greater than {0, 2}.
std::vector<int> PlaceInTree(const Object& object) {
  std::vector<int> place = object.Parent() ? PlaceInTree(*object.Parent()) : std::vector<int>();
  place.push_back(object.SiblingIndex());
  return place;
}

}  // namespace

Handle<Collider> Collider::At(Vec2 point) {
  Handle<Collider> winner;
  for (const Handle<Collider>& collider : Within(point, 0)) {
    // On a tie, as between two colliders of one object with equal priority, the first switched on
    // stays.
    if (!winner || collider->Beats(*winner)) winner = collider;
  }
  return winner;
}

Colliders Collider::Within(Vec2 center, float radius) {
  const TouchArea circle{{center}, radius};
  Colliders found;
  for (const Handle<Collider>& collider : State().running) {
    if (collider && collider->WorldArea().Overlaps(circle)) found.push_back(collider);
  }
  return found;
}

bool Collider::Beats(const Collider& other) const {
  const auto standing = [](const Collider& each) {
    // Depth is negated so that the nearer is greater.
    return std::tuple(each._priority, -each.Self().Depth(), RankOf(each), PlaceInTree(each));
  };
  return standing(*this) > standing(other);
}

bool Collider::Contains(Vec2 point) const { return WorldArea().Overlaps({{point}}); }

bool Collider::Overlaps(const Collider& other) const { return WorldArea().Overlaps(other.WorldArea()); }

Rect Collider::Bounds() const { return WorldArea().Bounds(); }

TouchArea Collider::WorldArea() const {
  const Matrix toWorld = Self().ToWorld();
  TouchArea area = Shape();
  for (Vec2& corner : area.corners) corner = toWorld * (corner + _offset);
  // A circle stays a circle under uneven scale, and takes the longer axis. A radius of 2, axes of
  // 3 and 1 and a reach of 0.5 give 6.5.
  area.radius = area.radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y)) + _reach;
  return area;
}

Rect Collider::SpriteBounds() const {
  const Handle<Sprite> sprite = Self().Find<Sprite>();
  return sprite ? sprite->LocalBounds() : Rect::Around({}, {1, 1});
}

void Collider::OnSwitchedOn() {
  State().running.emplace_back(*this);
  if (_trigger) State().triggers.emplace_back(*this);
}

void Collider::OnSwitchedOff() {
  std::erase(State().running, Handle<Collider>(*this));
  std::erase(State().triggers, Handle<Collider>(*this));
}

void Collider::ListFields(Fields& fields) {
  fields.Optional("offset", _offset);
  fields.Optional("reach", _reach);
  fields.Check(_reach >= 0, "`reach` cannot be below 0");
  fields.Optional("trigger", _trigger);
  fields.Optional("priority", _priority);
}

void Collider::DeliverPointer(bool pressIsTaken) {
  Handle<Object>& held = State().held;
  if (Pointer::Pressed()) {
    const Handle<Collider> hit = pressIsTaken || !Camera::FindMain() ? nullptr : At(Pointer::WorldPosition());
    // A press that hits nothing also empties this, so its drag and release go to no one.
    held = hit ? Handle<Object>(hit->Self()) : nullptr;
    if (held) Tell(*held, &Component::OnPress);
  } else if (held && Pointer::IsDown()) {
    // The collider is not tested again: the object keeps the pointer when it slides off.
    Tell(*held, &Component::OnDrag);
  } else if (held) {
    Tell(*std::exchange(held, nullptr), &Component::OnRelease);
  }
}

void Collider::DeliverOverlaps() {
  Touchables& state = State();
  // Pairs of who is told, and of whom. All are gathered first, because a notice may switch
  // colliders and so change the lists.
  std::vector<Contact> contacts;
  for (const Handle<Collider>& trigger : state.triggers) {
    const TouchArea area = trigger->WorldArea();
    for (const Handle<Collider>& other : state.running) {
      if (!other || &other->Self() == &trigger->Self() || !area.Overlaps(other->WorldArea())) continue;
      // A trigger T over a plain C gives (C, T) and (T, C); over a trigger U it gives (U, T), and
      // U's turn adds (T, U).
      contacts.emplace_back(other, trigger);
      // Another trigger adds its own side in its turn.
      if (!other->_trigger) contacts.emplace_back(trigger, other);
    }
  }
  const std::vector<Contact> known = std::exchange(state.contacts, contacts);
  for (const Contact& contact : contacts) {
    // A pair known from the last delivery is not told again.
    if (std::ranges::count(known, contact) == 0) Tell(*contact.first, &Component::OnOverlap, *contact.second);
  }
}

TouchArea BoxCollider::Shape() const { return TouchArea::Of(_size ? Rect::Around({}, *_size) : SpriteBounds()); }

void BoxCollider::ListFields(Fields& fields) {
  Collider::ListFields(fields);
  fields.Optional("size", _size);
}

TouchArea CircleCollider::Shape() const {
  if (_radius) return {{Vec2()}, *_radius};
  const Rect bounds = SpriteBounds();
  // Half the longer side, round the sprite's centre rather than the object's origin: 4 by 2 gives
  // a radius of 2.
  return {{bounds.Center()}, std::max(bounds.Size().x, bounds.Size().y) / 2};
}

void CircleCollider::ListFields(Fields& fields) {
  Collider::ListFields(fields);
  fields.Optional("radius", _radius);
}

TouchArea PolygonCollider::Shape() const {
  return _points.empty() ? TouchArea::Of(SpriteBounds()) : TouchArea{_points};
}

void PolygonCollider::ListFields(Fields& fields) {
  Collider::ListFields(fields);
  fields.Optional("points", _points);
  // One or two points enclose nothing; none at all stands for the sprite's box.
  fields.Check(_points.empty() || _points.size() >= 3, "a polygon needs at least three points");
}
