/*
 * Carries the tracks of a state over to the objects of a tree. Bind must come first, as it sizes
 * the part list that the other methods index. Pose then works out which parts are in their place
 * and writes each track's value to them. To blend, Remember must have run for the same state,
 * because the remembered values are matched to its tracks by index.
 */
#include "engine/animation/puppet.h"

#include <cmath>

#include "engine/content/node.h"
#include "engine/draw/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace {

using enum Track::Property;

// Whatever is not red, green or blue falls to alpha, so callers sort out the other properties
// first where it matters.
float Color::* ChannelOf(Track::Property property) {
  return property == Red ? &Color::r : property == Green ? &Color::g : property == Blue ? &Color::b : &Color::a;
}

// Relies on the enum's order: from Red on, only Active acts on the object itself.
bool NeedsVisual(Track::Property property) { return property >= Red && property != Active; }

// Without a visual, only movement, turn, scale and Active fit. With one, a picture needs a Sprite
// or an Image, and an order needs a Drawable.
bool Fits(Track::Property property, Handle<Visual> visual) {
  if (!visual) return !NeedsVisual(property);
  if (property == Track::Property::Picture) return dynamic_cast<Sprite*>(&*visual) || dynamic_cast<Image*>(&*visual);
  return property != Order || dynamic_cast<Drawable*>(&*visual) != nullptr;
}

float Read(Track::Property property, const Object& object, Handle<Visual> visual) {
  // clang-format off
  switch (property) {
    case X: return object.LocalPosition().x;
    case Y: return object.LocalPosition().y;
    case Turn: return object.LocalTurn();
    case ScaleX: return object.Scale().x;
    case ScaleY: return object.Scale().y;
    // Jumping properties land here too and get the alpha, but Pose does not blend them, so that
    // number goes unused.
    default: return visual ? visual->Tint().*ChannelOf(property) : 0;
  }
  // clang-format on
}

void WriteLook(const Track& track, float value, Visual& visual) {
  if (track.property == Visible) {
    if (visual.IsEnabled() != (value > 0)) visual.SetEnabled(value > 0);
  } else if (track.property == Order) {
    if (auto* drawable = dynamic_cast<Drawable*>(&visual)) drawable->SetOrder(ToInt(value));
  } else if (track.property == Track::Property::Picture) {
    const PictureRef& picture = track.pictures[ToInt(value)];
    if (auto* sprite = dynamic_cast<Sprite*>(&visual); sprite && sprite->Shown() != picture) sprite->Show(picture);
    if (auto* image = dynamic_cast<Image*>(&visual)) image->Show(picture);
  } else {
    // Only one channel changes, so the separate red, green, blue and alpha tracks do not overwrite
    // each other.
    Color color = visual.Tint();
    color.*ChannelOf(track.property) = value;
    visual.SetTint(color);
  }
}

void Write(const Track& track, float value, Object& object, Handle<Visual> visual) {
  // clang-format off
  switch (track.property) {
    case X: return object.SetLocalX(value);
    case Y: return object.SetLocalY(value);
    case Turn: return object.SetLocalTurn(value);
    // The other axis is read back, so that `scale_x` leaves the y scale as it is.
    case ScaleX: return object.SetScale({value, object.Scale().y});
    case ScaleY: return object.SetScale({object.Scale().x, value});
    case Active: if (object.IsOn() != (value > 0)) object.SetOn(value > 0); return;
    default: if (visual) WriteLook(track, value, *visual);
  }
  // clang-format on
}

}  // namespace

// The state's parts run parallel to its clip's tracks: parts[i] is the index of the object that
// tracks[i] moves.
void Puppet::Check(const StateMachine::State& state) const {
  for (std::size_t i = 0; i < state.parts.size(); ++i) {
    const Track& track = state.clip->tracks[i];
    const Part& part = _parts[state.parts[i]];
    if (!part.object) {
      track.source->Fail(_parts[0].object->Path() + " has no part \"" + track.path + "\" for the state " + state.name);
    }
    if (!Fits(track.property, part.visual)) track.source->Fail(part.object->Path() + " has no sprite to animate");
  }
}

// One part found below the top is enough to make the clip belong here. If `body` exists but `arm`
// does not, this returns false, and Check is what reports the arm.
bool Puppet::IsStrangerTo(const StateMachine::State& state) const {
  bool fits = true;
  for (std::size_t i = 0; i < state.parts.size(); ++i) {
    const Part& part = _parts[state.parts[i]];
    if (part.object && part.parent >= 0) return false;
    fits = fits && part.object && Fits(state.clip->tracks[i].property, part.visual);
  }
  return !fits;
}

// Can run again: parts that still have their object are skipped. A parent stands before its
// children in the list, so one pass is enough, and a part whose parent is missing stays empty.
void Puppet::Bind(const StateMachine& machine, Object& root) {
  _parts.resize(machine.parts.size());
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    Part& part = _parts[i];
    if (part.object) continue;
    part.parent = machine.parts[i].parent;
    if (part.parent < 0) {
      part.object = root;
    } else if (const Handle<Object> parent = _parts[part.parent].object) {
      part.object = parent->FindChild(machine.parts[i].name);
    }
    if (!part.object) continue;
    part.visual = part.object->Find<Sprite>();
    if (!part.visual) part.visual = part.object->Find<Visual>();
  }
}

// Presence passes down from parent to child within this one pass, so a part moved elsewhere takes
// all parts below it out too.
void Puppet::FindPresent() {
  for (Part& part : _parts) {
    const Part* parent = part.parent < 0 ? nullptr : &_parts[part.parent];
    const bool inPlace = part.object && (!parent || (parent->present && part.object->Parent() == parent->object));
    part.present = inPlace ? &*part.object : nullptr;
  }
}

void Puppet::Remember(const StateMachine::State& state) {
  _remembered.clear();
  for (std::size_t i = 0; i < state.parts.size(); ++i) {
    const Part& part = _parts[state.parts[i]];
    // A missing part still gets an entry, or the later values would slip to the wrong tracks.
    _remembered.push_back(part.object ? Read(state.clip->tracks[i].property, *part.object, part.visual) : 0);
  }
}

void Puppet::Pose(const StateMachine::State& state, float time, float weight) {
  FindPresent();
  for (std::size_t i = 0; i < state.parts.size(); ++i) {
    const Track& track = state.clip->tracks[i];
    const Part& part = _parts[state.parts[i]];
    if (!part.present) continue;
    float value = track.curve.At(time);
    // With 10 remembered, 20 in the clip and a weight of 0.25, this gives 12.5. Tracks that jump
    // take the clip's value at once, whatever the weight.
    if (weight < 1 && !track.Jumps()) value = std::lerp(_remembered.at(i), value, weight);
    Write(track, value, *part.present, part.visual);
  }
}
