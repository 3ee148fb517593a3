#pragma once

#include "engine/scene/object.h"
#include "game/core/level/a_mono_script.h"
#include "game/core/level/pointer_record.h"

namespace Fendrel::Common {

// A level that sorts each frame's pointer into press, hold and release, and takes and drags what lies under it.
class ABaseLevel : public AMonoScript, protected PointerRecord {
 protected:
  // An override must call it for the three below to be called.
  void OnUpdate() override;

  // At most one a frame. They see the positions and drag sums that the previous frame left.
  virtual void OnTouchDown() {}
  virtual void OnTouch() {}
  virtual void OnTouchUp() {}

  // Takes the object under the pointer and runs the action. Over nothing, it only clears _isDragable.
  void TakeObject(const Action& onSucceeded = {});
  // Does nothing unless something is taken. The action still sees _takenObject.
  void ReleseObject(const Action& onSucceeded = {});
  // From now on, dragged objects keep the distance that the taken one has from the pointer.
  void SetOffset();
  void DragItem();

  Handle<Object> _takenObject;
  Vec2 _offset{};
  // The local scale and the world position that it had when it was taken.
  Vec2 _oldScale{};
  Vec2 _oldPos{};
  // Set by the level when a drag begins.
  bool _isDragable = false;
};

}  // namespace Fendrel::Common
