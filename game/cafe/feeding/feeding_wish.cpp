/*
 * Draws a dessert and a coffee, shows them as icons in a cloud, and marks each one when it has
 * been judged. DrawOrder has to come before Ordered and Mark, which use the icons it picks.
 */
#include "game/cafe/feeding/feeding_wish.h"

#include "engine/engine.h"
#include "game/core/helpers/random_list.h"

namespace Fendrel::Objects {

namespace {

constexpr int kAssortment = 7;

}  // namespace

void FeedingWish::Spot::ListFields(Fields& fields) {
  fields.Required("bubble", bubble);
  fields.Required("middle", middle);
  fields.Required("cloud", cloud);
}

void FeedingWish::ListFields(Fields& fields) {
  fields.Required("cloud", _cloud);
  fields.Required("desserts", _desserts);
  fields.Required("coffees", _coffees);
  fields.Required("atCounter", _atCounter);
  fields.Required("atTable", _atTable);
}

void FeedingWish::DrawOrder() {
  // One range serves both lists, so each needs a child for every index drawn.
  Extensions::RangeI draw(0, kAssortment);
  _activeDessert = _desserts->Child(draw.GetRandom());
  _activeCoffee = _coffees->Child(draw.GetRandom());
  _activeDessert->SetOn(true);
  _activeCoffee->SetOn(true);
}

void FeedingWish::Show(const Spot& spot, float facing) {
  // Only the offset is mirrored, not the picture: an x of 1.5 becomes -1.5 for a guest who looks
  // to the left.
  const auto place = [&](std::string_view part, Vec2 point) {
    _cloud->Self().Child(part).SetPosition(Self().ToWorld() * Vec2(point.x * facing, point.y));
  };
  place("small", spot.bubble);
  place("middle", spot.middle);
  place("cloud_base", spot.cloud);
  _cloud->SetTrigger("cloud_wish_show");
}

void FeedingWish::Hide() { _cloud->SetTrigger("cloud_wish_hide"); }

float FeedingWish::HidingSeconds() const { return _cloud->Length("cloud_hide"); }

void FeedingWish::Mark(Course course, bool right, const Action& then) {
  Object& mark = Icon(course).Child(right ? "success_mark" : "fail_mark");
  ScaleTo(mark, 1.05f, 0.7f).Ease(Ease::OutBounce).OnComplete([this, &mark, course, then] {
    mark.SetScale(0);
    Icon(course).SetOn(false);
    // This icon is already off here, so the cloud hides only when the other one has gone too.
    if (!Icon(OtherThan(course)).IsOn()) Hide();
    then();
  });
}

}  // namespace Fendrel::Objects
