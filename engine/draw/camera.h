#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

// Looks straight at the world from its object's position. Fields: `size` (5), `background`.
class Camera : public Component {
 public:
  // The camera that was last switched on and still runs; Main throws if there is none.
  static Camera& Main();
  static Handle<Camera> FindMain();

  // Half the height that it sees, in world units.
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }

  // The part of the world that it sees.
  Rect View() const;
  Matrix WorldToScreen() const;
  Vec2 ToScreen(Vec2 world) const { return WorldToScreen() * world; }
  Vec2 ToWorld(Vec2 screen) const { return WorldToScreen().Inverse() * screen; }

  void ListFields(Fields& fields) override;

 private:
  bool RunsEarly() const override { return true; }
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;

  float _size = 5;
  Color _background = kBlack;
};
