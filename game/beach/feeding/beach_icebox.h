#pragma once

#include <array>

#include "engine/scene/object.h"

// The cool box. One of its two doors at a time can slide over the other. Fields: `doorLTransform`, `doorRTransform`.
class BeachIcebox : public Component {
 public:
  // A tap on either door closes the open one, or else opens the tapped one. Any other collider is ignored.
  void TapDoor(const Collider& collider);
  bool IsDoorPlayingAnim() const { return _moving.IsPlaying(); }

  void ListFields(Fields& fields) override;

 private:
  struct Door {
    Handle<Object> doorTransform;
    // Closed and open.
    Vec2 startPoint{};
    Vec2 endPoint{};
    bool isOpen = false;
  };

  void OnCreate() override;
  void Slide(Door& door);

  std::array<Door, 2> _doors;
  Tween _moving;
};
