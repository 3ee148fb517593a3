/*
 * Turns the pointer's state into touch-down, drag and touch-up calls, at most one per update, and
 * carries one object at a time. TakeObject picks it, SetOffset fixes its distance from the
 * pointer, DragItem moves it, and ReleseObject lets it go.
 */
#include "game/core/level/a_base_level.h"

#include "engine/touch/collider.h"
#include "engine/touch/input.h"

namespace Fendrel::Common {

void ABaseLevel::OnUpdate() {
  ReadButton();
  if (mouseDown) {
    OnTouchDown();
  } else if (mouseDrag) {
    OnTouch();
  } else if (mouseUp) {
    OnTouchUp();
  }
  FollowPointer();
  ForgetReleasedPointer();
}

void ABaseLevel::TakeObject(const Action& onSucceeded) {
  const Handle<Collider> touched = Collider::At(Pointer::WorldPosition());
  if (!touched) {
    _isDragable = false;
    return;
  }
  _takenObject = touched->Self();
  _oldPos = _takenObject->Position();
  _oldScale = _takenObject->Scale();
  if (onSucceeded) onSucceeded();
}

void ABaseLevel::ReleseObject(const Action& onSucceeded) {
  if (!_takenObject) return;
  _isDragable = false;
  // The callback runs before the object is forgotten, so it can still use `_takenObject`.
  if (onSucceeded) onSucceeded();
  _takenObject = nullptr;
}

void ABaseLevel::SetOffset() { _offset = _takenObject->Position() - Pointer::WorldPosition(); }

void ABaseLevel::DragItem() {
  if (!_takenObject) return;
  _takenObject->SetPosition(Pointer::WorldPosition() + _offset);
  _takenObject->SetDepth(0);
}

}  // namespace Fendrel::Common
