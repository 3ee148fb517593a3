/*
 * Finds and hands out what a cake is made from, going by the place of objects in the scene tree.
 * An object's parent tells whether it is a sponge, a pot or a box, and the order within a pile
 * tells which sponge is on top. Nothing is cached, so moving an object to another parent changes
 * the answers at once.
 */
#include "game/fair/cakes/cake_pantry.h"

#include "engine/engine.h"

namespace {

constexpr Vec2 kOutlineScale{1.1f, 1.15f};
constexpr float kOutlineSeconds = 0.4f;
constexpr float kFruitFadeSeconds = 0.5f;

}  // namespace

void CakePantry::ListFields(Fields& fields) {
  fields.Required("whiteCornsParent", _whiteCornsParent);
  fields.Required("blackCornsParent", _blackCornsParent);
  fields.Required("creamsParent", _creamsParent);
  fields.Required("ingridientsParent", _ingridientsParent);
}

// Only direct children of a pile count, so a sponge that has been moved onto a cake is no longer
// one of these.
bool CakePantry::IsCorn(const Object& object) const {
  return object.Parent() == _whiteCornsParent || object.Parent() == _blackCornsParent;
}

bool CakePantry::IsPot(const Object& object) const { return object.Parent() == _creamsParent; }

bool CakePantry::IsBox(const Object& object) const { return object.Parent() == _ingridientsParent; }

Handle<Object> CakePantry::TopCorn(FairSorterCorn corn) const {
  const Object& pile = corn == FairSorterCorn::CORN_WHITE ? *_whiteCornsParent : *_blackCornsParent;
  return pile.ChildCount() > 0 ? Handle<Object>(pile.Child(0)) : nullptr;
}

Object& CakePantry::Pot(FairSorterCream cream) const { return _creamsParent->Child(EnumName(cream)); }

Object& CakePantry::Box(FairSorterIngredient fruit) const { return _ingridientsParent->Child(EnumName(fruit)); }

// Has to run again whenever a sponge leaves its pile: the next one moves up to index 0, but its
// collider stays off until then.
void CakePantry::UpdateCornColliders() {
  for (const Handle<Object>& pile : {_whiteCornsParent, _blackCornsParent}) {
    for (const Handle<Object>& corn : pile->Children()) corn->Get<Collider>().SetEnabled(corn->SiblingIndex() == 0);
  }
}

void CakePantry::DrawCreamOutline(FairSorterCream cream, bool lit) {
  Object& outline = Pot(cream).Child("Image_Outline");
  // A light still growing is stopped first, or its tween would pull against the shrinking one.
  Tweens::KillOn(outline);
  ScaleTo(outline, lit ? kOutlineScale : Vec2(0), kOutlineSeconds).Ease(lit ? Ease::OutQuart : Ease::InQuad);
}

Object& CakePantry::TakeFruit(Object& box) {
  Object& piece = Spawn(box.Child("ingredientDraggable"), box);
  // The copy is switched on here, so the box can keep its template switched off.
  piece.SetOn(true);
  Sprite& sprite = piece.Get<Sprite>();
  sprite.SetAlpha(0);
  FadeTo(sprite, 1, kFruitFadeSeconds);
  return piece;
}

void CakePantry::FadeAway(Object& piece) {
  // A tapped piece has had no time to fade in, and would never be seen.
  Sprite& sprite = piece.Get<Sprite>();
  // Completing the fade-in brings the piece to full alpha and leaves no second tween working
  // against the fade-out.
  Tweens::CompleteOn(sprite);
  FadeTo(sprite, 0, kFruitFadeSeconds).Ease(Ease::InCubic).OnComplete([gone = Handle<Object>(piece)] {
    gone->Destroy();
  });
}
