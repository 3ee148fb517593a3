/*
 * Uncovers the sauce disc by disc under the finger, then fades in the whole picture once more than
 * 30% shows. The collider is the switch: StartCleaning enables it, and ShowImage disables it so
 * that the ending does not run twice.
 */
#include "game/cafe/pizza/mask_camera.h"

#include "engine/engine.h"

namespace {

constexpr float kPercentToShow = 0.3f;
constexpr float kFadeStartAlpha = 0.5f;
constexpr float kShowingTime = 1;

}  // namespace

void MaskCamera::ListFields(Fields& fields) {
  fields.Required("whole", _whole);
  fields.Optional("brushRadius", _brushRadius);
}

void MaskCamera::OnCreate() {
  Sprite& sprite = Self().Get<Sprite>();
  _mask.emplace(*sprite.Shown(), 0.f);
  sprite.Show(_mask->Copy());
}

void MaskCamera::StartCleaning() { Self().Get<Collider>().SetEnabled(true); }

void MaskCamera::OnUpdate() {
  if (!Pointer::IsDown() || Collider::At(Pointer::WorldPosition()) != Self().Find<Collider>()) return;
  CutHole(Pointer::WorldPosition());
  if (_mask->ExceedsShare(kPercentToShow)) ShowImage();
}

void MaskCamera::CutHole(Vec2 worldPoint) {
  const Rect bounds = Self().Get<Sprite>().Bounds();
  // Turns a world point into a mask pixel: a quarter of the way across the bounds, on a mask 400
  // pixels wide, gives x = 100.
  _mask->RevealDisc(glm::ivec2((worldPoint - bounds.min) / bounds.Size() * Vec2(_mask->Size())), _brushRadius);
}

void MaskCamera::ShowImage() {
  Self().Get<Collider>().SetEnabled(false);
  _whole->SetAlpha(kFadeStartAlpha);
  FadeTo(*_whole, 1, kShowingTime).Ease(Ease::Linear).OnComplete([this] { OnStopCleaning.Raise(); });
}
