/*
 * Moves things by drag or tap and shows the matching hints. After StartDrag, FollowDrag has to be
 * called in each frame; on release it hands the thing to OnDropped, already untouchable, and
 * PutBack can then fly it home and make it touchable again. One drag runs at a time, since the
 * dragged object and its start are single shared fields.
 */
#include "game/circus/burgers/circus_sorter_scene.h"

#include "engine/engine.h"
#include "game/core/progress/age_controller.h"

namespace {

constexpr float kHintDelay = 5;
constexpr float kHintDragSeconds = 2.5f;

// A part's origin is where it joins the dish, which may lie outside its picture.
Vec2 MiddleOf(const Object& thing) { return thing.Get<Collider>().Bounds().Center(); }

void SetTouchable(Object& thing, bool touchable) {
  if (const Handle<Collider> collider = thing.Find<Collider>()) collider->SetEnabled(touchable);
}

}  // namespace

bool CircusSorterScene::ChildDrags() { return AgeController::IsAge(Age::AGE_FIVE_PLUS); }

Handle<Object> CircusSorterScene::PressedObject() const {
  const Handle<Collider> collider = mouseDown ? TouchedColliderWorld() : nullptr;
  return collider ? Handle<Object>(collider->Self()) : nullptr;
}

void CircusSorterScene::StartDrag(Object& thing) {
  draggableObject = thing;
  draggableStartPosition = thing.Position();
}

void CircusSorterScene::FollowDrag() {
  if (!draggableObject) return;
  Object& thing = *draggableObject;
  if (mouseDrag) thing.SetPosition(thing.Position() + GetMouseDeltaWorld());
  if (!mouseUp) return;
  draggableObject = nullptr;
  // The thing lies under the pointer itself, so its collider must be off before the lookup, or it
  // could be found as its own target.
  SetTouchable(thing, false);
  const Handle<Collider> target = TouchedColliderWorld();
  OnDropped(thing, target ? Handle<Object>(target->Self()) : nullptr);
}

void CircusSorterScene::PutBack(Object& thing) {
  // Reads the start of the latest drag, so it has to be called before another StartDrag overwrites
  // it.
  MoveTo(thing, draggableStartPosition, kMoveSeconds).OnComplete([&thing] { SetTouchable(thing, true); });
}

void CircusSorterScene::ShowHint(Mirel_Tutorials::TutorialPrimitiveBase gesture) {
  ShowFingerTutorial(gesture.SetLoops(kForever), {}, kHintDelay);
}

void CircusSorterScene::HintTap(const Object& thing) { ShowHint(Tap(MiddleOf(thing))); }

void CircusSorterScene::HintMove(const Object& thing, Vec2 target) {
  // The younger children move a thing by tapping it, so for them the target plays no part in the
  // hint.
  if (ChildDrags()) {
    ShowHint(DragNDrop(MiddleOf(thing), target, kHintDragSeconds));
  } else {
    HintTap(thing);
  }
}
