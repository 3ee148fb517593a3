/*
 * Draws up a random order from the picture's own children, then fades the matching sprites in and
 * out. An order holds names, not objects: ChoiseFood collects them and Variant looks each one up
 * again when it is shown or ticked off. A sprite's alpha tells how far an entry has come, from
 * hidden to faint to full.
 */
#include "game/forest/barbecue/order_picture.h"

#include "engine/engine.h"

namespace {

constexpr int kFirstGroup = 2;
constexpr float kFadeSeconds = 0.35f;
constexpr float kPauseBeforeHiding = 1;

}  // namespace

BarbecueOrder BarbecueOrderPicture::ChoiseFood(std::string sauce) const {
  BarbecueOrder order{std::move(sauce)};
  // The step runs after the push, so it reads the variant just added and not the sauce. A "2"
  // picked in group 2 makes the loop go on at group 4.
  for (int group = kFirstGroup; group < Self().ChildCount(); group += Text::Contains(order.back(), "2") ? 2 : 1) {
    order.push_back(Random::Pick(Self().Child(group).Children())->Name());
  }
  return order;
}

void BarbecueOrderPicture::ShowFood(const BarbecueOrder& order, Look look) {
  FadeIn(Self().Child("skewer"), look.skewerAlpha, look.delay);
  for (const std::string& entry : order) {
    Object& variant = Variant(entry);
    // The fade starts from nothing here, while ShowIngredient goes on from the faint alpha.
    variant.Get<Sprite>().SetAlpha(0);
    FadeIn(variant, look.foodAlpha, look.delay);
  }
}

void BarbecueOrderPicture::ShowIngredient(const std::string& entry) {
  Object& variant = Variant(entry);
  FadeIn(variant, 1, 0);
  FadeIn(variant.Child("tick"), 1, 0);
}

void BarbecueOrderPicture::HideFood() {
  After(kPauseBeforeHiding, Clock::Real, [this] {
    for (const Handle<Sprite>& part : Self().AllInTree<Sprite>()) {
      // Parts that are already off are passed over. The rest are switched off only when their fade
      // ends, or they would vanish at once.
      if (part->Self().IsOn()) FadeTo(*part, 0, kFadeSeconds).OnComplete([part] { part->Self().SetOn(false); });
    }
  });
}

void BarbecueOrderPicture::FadeIn(Object& part, float alpha, float delay) {
  Sprite& sprite = part.Get<Sprite>();
  // An older fade on the same sprite would pull against the new one.
  Tweens::KillOn(sprite);
  part.SetOn(true);
  FadeTo(sprite, alpha, kFadeSeconds).Delay(delay);
}

Object& BarbecueOrderPicture::Variant(const std::string& entry) const {
  // The sauce entry is found in the same way as the ingredients. The first match wins, so names
  // must differ between groups.
  for (const Handle<Object>& group : Self().Children()) {
    if (const Handle<Object> variant = group->FindChild(entry)) return *variant;
  }
  throw std::out_of_range(Self().Path() + " has no picture of " + entry);
}
