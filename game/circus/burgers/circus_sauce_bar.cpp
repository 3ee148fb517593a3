/*
 * Runs the painting of the ordered sauce: Prepare picks the bottle and the surface, Open lets the
 * surface be touched, and the end of the painting closes it and raises Painted. Prepare must come
 * before Open, and once only, as it subscribes to the surface's event each time.
 */
#include "game/circus/burgers/circus_sauce_bar.h"

#include "engine/engine.h"
#include "game/core/painting/painting_alpha.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr Vec2 kOutlinePunch{0.1f};
constexpr float kPunchSeconds = 1;
constexpr float kShrinkSeconds = 2;

}  // namespace

void CircusSauceBar::ListFields(Fields& fields) { fields.Required("colors", _colors); }

void CircusSauceBar::Prepare(const CircusSorterOrder& order, Object& bun) {
  _bottle = Self().Child(EnumWord(order.sauce));
  _surface = Self().Child(EnumWord(order.foodType));
  _surface->SetParentKeepingLocal(bun);
  _surface->Get<Sprite>().SetTint(_colors.at(order.sauce));
  _surface->Get<PaintingAlpha>().OnPaintingFinishedEvent.Add(*this, &CircusSauceBar::OnSaucePaintFinished);
}

void CircusSauceBar::Open(int spriteOrder) {
  Object& outline = _bottle->Child("outline");
  outline.SetOn(true);
  _punch = PunchScale(outline, kOutlinePunch, kPunchSeconds);
  _surface->Get<Sprite>().SetOrder(spriteOrder);
  _surface->Get<Collider>().SetEnabled(true);
}

void CircusSauceBar::SetSquirting(bool squirting) {
  if (squirting) {
    AudioPlayer::Instance().PlayIfNotPlaying("mayonez", true);
  } else {
    AudioPlayer::Instance().Stop("mayonez");
  }
}

void CircusSauceBar::OnSaucePaintFinished() {
  SetSquirting(false);
  _surface->Get<Collider>().SetEnabled(false);
  _surface->Get<PaintingAlpha>().FillAllTexture();
  // The punch and the shrinking would otherwise both drive the outline's scale.
  _punch.Kill();
  Object& outline = _bottle->Child("outline");
  ScaleTo(outline, 0, kShrinkSeconds).OnComplete([&outline] { outline.SetOn(false); });
  // Raised last, so listeners find the surface filled and closed, though the outline goes on
  // shrinking for 2 seconds.
  Painted.Raise();
}
