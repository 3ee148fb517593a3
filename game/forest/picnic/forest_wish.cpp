/*
 * Picks one random food icon and one random drink icon when the component is created, then shows,
 * hides and marks only those two. IconFor chooses between them by the item's kind, so an item is
 * judged and marked against the same picture.
 */
#include "game/forest/picnic/forest_wish.h"

#include "engine/engine.h"
#include "game/core/helpers/random_list.h"
#include "game/forest/picnic/forest_feeding_item.h"

namespace {

// With a Cyrillic letter after "staff_", as in the cloud's template.
constexpr std::string_view kContainers = "cloud_base/staff_сontainer";

Handle<Object> DrawIcon(const Object& container) {
  return Extensions::RandomList<Handle<Object>>(container.Children()).Get();
}

}  // namespace

void ForestWish::OnCreate() {
  _cloud = Self().Child("switcher/cloud_wish_char").Get<Animator>();
  const Object& containers = _cloud->Self().Child(kContainers);
  _activeFood = DrawIcon(containers.Child("food_container"));
  _activeDrink = DrawIcon(containers.Child("drink_container"));
}

void ForestWish::Show() {
  Self().SetOn(true);
  _activeFood->SetOn(true);
  _activeDrink->SetOn(true);
  _cloud->SetTrigger("cloud_wish_show");
}

void ForestWish::Hide() {
  // Stops a check mark that is still popping up, which could otherwise scale itself up again after
  // being set to 0 below.
  KillTweens();
  _cloud->SetTrigger("cloud_wish_hide");
  for (const Handle<Object>& icon : {_activeFood, _activeDrink}) {
    for (const Handle<Object>& mark : icon->Child("marks").Children()) mark->SetScale(0);
    icon->SetOn(false);
  }
}

void ForestWish::SetMirrored(bool mirrored) {
  // The containers lie below the switcher, so the two flips cancel out for them: -1 times -1 is 1.
  Self().Child("switcher").SetScale({mirrored ? -1 : 1, 1});
  // The pictures keep their own direction: a tick must not point backwards.
  _cloud->Self().Child(kContainers).SetScale({mirrored ? -1 : 1, 1});
}

Object& ForestWish::IconFor(const ForestFeedingItem& item) const {
  return item.Is(ForestFeedingItem::kFood) ? *_activeFood : *_activeDrink;
}

// The icon's object name serves as the kind to test for, so renaming an icon in the scene changes
// which item is right.
bool ForestWish::IsObjectInOrder(const ForestFeedingItem& item) const { return item.Is(IconFor(item).Name()); }

void ForestWish::ActivateCheckMark(const ForestFeedingItem& item) {
  Object& mark = IconFor(item).Child(IsObjectInOrder(item) ? "marks/success_mark" : "marks/fail_mark");
  StartSequence()
      .Then(ScaleTo(mark, 1.f, 0.2f).Ease(Ease::Linear))
      .Then(PunchScale(mark, Vec2(1.05f), 0.3f, {.vibrato = 0, .elasticity = 0}));
}
