#pragma once

#include <array>

#include "engine/scene/object.h"

// The cool box. One of its two doors at a time can slide over the other. Fields: `doorLTransform`, `doorRTransform`.
class BeachIcebox : public Component {
 public:
  // A tap on either door closes the open one, or else opens the tapped one. Any other collider is ignored.
  void TapDoor(const Collider& collider);
  bool IsDoorPlayingAnim() const;
  bool IsDoorCollider(const Collider& collider) const;

  void ListFields(Fields& fields) override;

 private:
  class Door : public Owner {
   public:
    void Open() { Slide(endPoint, true); }
    void Close() { Slide(startPoint, false); }
    bool IsPlayingAnim() const { return _moving.IsPlaying(); }

    Handle<Object> doorTransform;
    // Closed and open.
    Vec2 startPoint{};
    Vec2 endPoint{};
    bool isOpen = false;

   private:
    void Slide(Vec2 point, bool opens);

    Tween _moving;
  };

  void OnCreate() override;

  std::array<Door, 2> _doors;
};
