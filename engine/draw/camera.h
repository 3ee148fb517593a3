#pragma once

#include <optional>
#include <utility>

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
  // While it pans at one size, the world is seen from the nearest whole pixel, so that a frame is the last one moved
  // by whole pixels; at rest or while it zooms, from exactly where it is.
  Matrix WorldToScreen() const;
  bool IsOnPixelGrid() const { return _pans; }
  // From exactly where it is, for what moves with it.
  Matrix ExactWorldToScreen() const;
  Vec2 ToScreen(Vec2 world) const { return WorldToScreen() * world; }
  Vec2 ToWorld(Vec2 screen) const { return WorldToScreen().Inverse() * screen; }

  void ListFields(Fields& fields) override;

 private:
  bool RunsEarly() const override { return true; }
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  // Once a frame, after everything else has moved it.
  void OnLateUpdate() override;
  float PixelsPerUnit() const;
  // The world as seen with the camera at this pixel.
  Matrix WorldToScreenFrom(Vec2 pixel) const;

  float _size = 5;
  Color _background = kBlack;
  bool _pans = false;
  std::optional<std::pair<Vec2, float>> _lastPose;
};
