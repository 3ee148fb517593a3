#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/painting/reveal_mask.h"

// Hides its object's sprite at the start, and lets the child reveal it by rubbing. The object's first collider is the
// switch: while that is disabled, the brush does nothing.
// Fields: `paintingRadius` (30 of the picture's pixels), `alfaPercentForFinish` (0.4), `startImageAlfa` (0).
class PaintingAlpha : public Component {
 public:
  // Enough is revealed. A BoxCollider is disabled first; with any other, every further stroke raises it again.
  Event<> OnPaintingFinishedEvent;

  void SetPaintingRadius(int pixels) { _paintingRadius = pixels; }
  // Reveals all of it, and raises nothing.
  void FillAllTexture();

  void ListFields(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void MeasureBounds();
  glm::ivec2 PixelUnderPointer() const;
  void Paint(glm::ivec2 from, glm::ivec2 to);
  void Sweep(glm::ivec2 from, glm::ivec2 to);
  void Finish();

  int _paintingRadius = 30;
  float _alfaPercentForFinish = 0.4f;
  float _startImageAlfa = 0;

  std::optional<RevealMask> _mask;
  // In the world, as if it were not turned; a mirror swaps the corners.
  Rect _bounds;
  glm::ivec2 _brush{};
};
