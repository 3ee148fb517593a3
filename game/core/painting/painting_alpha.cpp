#include "game/core/painting/painting_alpha.h"

#include <cmath>

#include "engine/engine.h"

namespace {

// A stroke cannot start at this pixel: it stands for no position.
constexpr glm::ivec2 kNowhere{0, 0};
// Bounds the length of a stroke on a surface that has shrunk to almost nothing.
constexpr float kFarthestPixel = 20000;
constexpr float kRoughRadiansADegree = 3.14f / 180;

int NearestPixel(float position) {
  return ToInt(std::nearbyint(std::clamp(position, -kFarthestPixel, kFarthestPixel)));
}

// A rising coordinate has arrived only once it is past its goal.
bool HasArrived(int from, int at, int to) { return from < to ? at > to : at <= to; }

}  // namespace

void PaintingAlpha::ListFields(Fields& fields) {
  fields.Optional("paintingRadius", _paintingRadius);
  fields.Optional("alfaPercentForFinish", _alfaPercentForFinish);
  fields.Optional("startImageAlfa", _startImageAlfa);
}

void PaintingAlpha::OnStart() {
  Sprite& sprite = Self().Get<Sprite>();
  if (!sprite.Shown()) throw std::logic_error("the sprite has no picture to reveal");
  _mask.emplace(*sprite.Shown(), _startImageAlfa);
  sprite.Show(_mask->Copy());
  MeasureBounds();
}

void PaintingAlpha::FillAllTexture() {
  if (_mask) {
    _mask->RevealAll();
  } else {
    _startImageAlfa = 1;
  }
}

void PaintingAlpha::OnUpdate() {
  if (!_mask || !Pointer::IsDown() || !Self().Get<Collider>().IsEnabled()) return;
  if (Pointer::Pressed()) {
    MeasureBounds();
    _brush = PixelUnderPointer();
  }
  const glm::ivec2 previous = std::exchange(_brush, PixelUnderPointer());
  Paint(previous, _brush);
}

void PaintingAlpha::MeasureBounds() {
  const Rect local = _mask->Copy()->Bounds();
  const Vec2 scale = Self().WorldScale();
  _bounds = {Self().Position() + local.min * scale, Self().Position() + local.max * scale};
}

glm::ivec2 PaintingAlpha::PixelUnderPointer() const {
  const Vec2 origin = Self().Position();
  const Vec2 away = Pointer::WorldPosition() - origin;
  const float angle = -Self().Turn() * kRoughRadiansADegree;
  const Vec2 upright = origin + away * std::cos(angle) + Vec2(-away.y, away.x) * std::sin(angle);
  const Vec2 pixel = (upright - _bounds.min) * (Vec2(_mask->Size()) / _bounds.Size());
  return {NearestPixel(pixel.x) - 1, NearestPixel(pixel.y) - 1};
}

void PaintingAlpha::Paint(glm::ivec2 from, glm::ivec2 to) {
  const Rect reach{Vec2(-_paintingRadius), Vec2(_mask->Size() + _paintingRadius)};
  if (from == kNowhere || !reach.Contains(to)) return;
  _mask->RevealDisc(from, _paintingRadius);
  if (from != to) Sweep(from, to);
}

// Moves the brush's outline along the line, by one pixel of one axis at a time, so that it leaves no gaps.
void PaintingAlpha::Sweep(glm::ivec2 from, glm::ivec2 to) {
  const glm::ivec2 span = glm::abs(to - from);
  int error = span.x - span.y;
  for (glm::ivec2 at = from; !HasArrived(from.x, at.x, to.x) || !HasArrived(from.y, at.y, to.y);) {
    if (_mask->ExceedsShare(_alfaPercentForFinish)) return Finish();
    _mask->RevealCircle(at, _paintingRadius);
    if (2 * error > -span.y) {
      error -= span.y;
      at.x += from.x < to.x ? 1 : -1;
    } else {
      error += span.x;
      at.y += from.y < to.y ? 1 : -1;
    }
  }
}

void PaintingAlpha::Finish() {
  if (const Handle<BoxCollider> box = Self().Find<BoxCollider>()) box->SetEnabled(false);
  OnPaintingFinishedEvent.Raise();
}
