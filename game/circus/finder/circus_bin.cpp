/*
 * Slides the bin in, opens its lid, and shows a gauge that fills with each package. SlideIn leads
 * to Open by itself; after that the owner calls Swallow for each landing, then HideGauge and
 * CloseLid at the end. HideGauge returns its tween so that the caller can wait for it.
 */
#include "game/circus/finder/circus_bin.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace {

constexpr Vec2 kBelowTheScreen{-4.3f, -7};
constexpr float kStandingY = -3.85f;

constexpr int kLidChild = 2;
constexpr Vec2 kOpenLidPosition{-1.45f, 2.46f};
constexpr float kOpenLidDegrees = -9;
constexpr Vec2 kClosedLidPosition{0, 1.37f};
constexpr float kClosedLidDegrees = -90;
constexpr float kLidSeconds = 0.7f;

constexpr int kGaugeFillChild = 1;
// Fifteen packages fill 15 * 0.066 = 0.99 of the gauge.
constexpr float kGaugeStep = 0.066f;
constexpr float kGaugeSeconds = 0.5f;
constexpr Vec2 kGulpSquash{0.07f, -0.05f};

}  // namespace

void CircusBin::ListFields(Fields& fields) {
  fields.Required("trashProgress", _trashProgress);
  fields.Required("sparkle", _sparkle);
}

void CircusBin::SlideIn() {
  Self().SetPosition(kBelowTheScreen);
  MoveYTo(*this, kStandingY, 1).OnComplete([this] { Open(); });
}

void CircusBin::Open() {
  // The scale the gauge starts with is the goal of its growth, so it has to be read before it is
  // zeroed. HideGauge leaves it at zero, so a second Open would find nothing to grow to.
  const Vec2 fullSize = _trashProgress->Scale();
  _trashProgress->SetScale(Vec2(0));
  _trashProgress->SetOn(true);
  ScaleTo(*_trashProgress, fullSize, kGaugeSeconds).Ease(Ease::Linear);
  MoveLid(kOpenLidPosition, kOpenLidDegrees);
}

void CircusBin::Swallow() {
  Image& fill = _trashProgress->Child(kGaugeFillChild).Get<Image>();
  fill.SetAmount(fill.Amount() + kGaugeStep);
  _sparkle->Get<Particles>().Play();
  // Ends the last gulp at full size; a punch begun halfway would take the squashed scale as its
  // rest.
  _gulp.Complete();
  _gulp = PunchScale(*this, kGulpSquash, 0.4f, {.vibrato = 6});
}

Tween CircusBin::HideGauge() { return ScaleTo(*_trashProgress, 0, kGaugeSeconds).Ease(Ease::Linear); }

void CircusBin::CloseLid() { MoveLid(kClosedLidPosition, kClosedLidDegrees); }

void CircusBin::MoveLid(Vec2 position, float degrees) {
  Object& lid = Self().Child(kLidChild);
  MoveLocalTo(lid, position, kLidSeconds);
  TurnLocalTo(lid, degrees, kLidSeconds);
}
