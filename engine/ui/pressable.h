#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

// Takes the presses on its object's rectangle, and so keeps them from the elements and colliders behind it: on its own
// it is a blocker. Fields: `interactable` (true), `reach`, how far beyond the rectangle it can be pressed.
//
//   Pressable::Of(Self()).Clicked.Add(*this, &Poster::Open);
class Pressable : public Component {
 public:
  // The object's own, be it a Button or another control; a plain one is added if there is none.
  static Pressable& Of(Object& object);

  Event<> Pressed;
  // Every press ends with this, wherever the pointer then is.
  Event<> Released;
  // The pointer lifted on it or close by.
  Event<> Clicked;

  // One that is not still blocks, but raises nothing.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  // It is pressed, and lifting the pointer now would click it.
  bool IsHeld() const;
  // Does what a click does.
  virtual void Click() { Clicked.Raise(); }

  // Where it can be pressed, in screen pixels from the bottom left.
  Rect ScreenArea() const;
  bool Contains(Vec2 screenPoint) const;
  // The scale at which its tree is drawn; the object's own scale is left to the game.
  virtual float Squeeze() const { return 1; }

  void ListFields(Fields& fields) override;

 protected:
  // In every frame of a press, the first included; the point is in the object's own units.
  virtual void OnHold(Vec2 /*point*/, bool /*first*/) {}
  // Whether a drag stays with it inside a ScrollView.
  virtual bool KeepsDrags() const { return false; }

 private:
  friend class PressTracker;

  Rect TouchedArea() const;

  bool _interactable = true;
  float _reach = 0;
  bool _pressed = false;
};
