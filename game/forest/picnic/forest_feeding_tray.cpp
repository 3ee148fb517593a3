/*
 * Keeps one tray's places, food, size and drawing order in step from the first item sent until the
 * tray is emptied. PutFoodOnTray marks a place and counts the item while it is still to fly, and
 * Land later makes it the place's child. During a meal TakeOff removes items one by one, but the
 * places stay marked until Clear frees them, so a half-eaten tray takes no new food.
 */
#include "game/forest/picnic/forest_feeding_tray.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/core/customers/point_mark.h"
#include "game/forest/picnic/forest_feeding_item.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kGlowSwell = 1.2f;
// It would shrink to nothing this far from the counter.
constexpr float kVanishingDistance = 10;
// That of its touch area at the counter (tray.template.yaml), which it keeps however small it is drawn further away.
constexpr float kTouchHeight = 1.7f;

// The first of those that lie furthest to the customer's side of the tray.
template <class T>
T& Nearest(const std::vector<Handle<T>>& things, const Object& tray, float customerPos) {
  // Multiplying by the sign lets one minimum serve both sides. With things at -0.5 and 0.5, a
  // customer on the left compares -0.5 and 0.5 and gets the left one; one on the right compares
  // 0.5 and -0.5 and gets the right one.
  const float away = customerPos < tray.Position().x ? 1.f : -1.f;
  if (things.empty()) throw std::out_of_range("the tray is empty");
  return **std::ranges::min_element(things, {}, [away](const Handle<T>& each) {
    const Object& object = *each;
    return object.Position().x * away;
  });
}

}  // namespace

ForestFeedingTray::ForestFeedingTray(Object& trayObject, Object& allTraysPool)
    : _trayObject(trayObject),
      _allTraysPool(allTraysPool),
      _placesOnTray(trayObject.Child("order_places").Children()),
      _restingOrder(trayObject.Get<Sprite>().Order()) {}

Handle<Object> ForestFeedingTray::CheckFreePlaceOnTray() const {
  for (const Handle<Object>& place : _placesOnTray) {
    if (!PointMark::IsEmployed(*place)) return place;
  }
  return {};
}

bool ForestFeedingTray::IsOrderobjectOnTray(std::string_view itemtype) const {
  return std::ranges::any_of(_foodOnTray, [&](const auto& item) { return item->Is(itemtype); });
}

// A full tray is not yet a ready one: an item in flight is still a child of its pool, so it fails
// the second test.
bool ForestFeedingTray::IsAllFoodOnTray() const {
  return !FreePlacesIsAvaliableOnTray() &&
         std::ranges::all_of(_foodOnTray, [&](const auto& item) { return item->Self().IsWithin(*_trayObject); });
}

// The tray must have a free place, which the caller checks first.
Object& ForestFeedingTray::PutFoodOnTray(ForestFeedingItem& item) {
  Object& place = *CheckFreePlaceOnTray();
  PointMark::Employ(place);
  _foodOnTray.push_back(item);
  return place;
}

void ForestFeedingTray::Land(ForestFeedingItem& item, Object& place) {
  // Not by its world pose: the tray may be swollen by the glow just now.
  item.Self().SetParentKeepingLocal(place);
  item.Self().SetLocalPosition({});
  if (_foodOnTray.size() > 1) TrayIlluminator();
}

void ForestFeedingTray::TrayIlluminator() {
  Sprite& light = _trayObject->Child("tray_illumination").Get<Sprite>();
  const auto shine = [this, &light](float share) {
    light.SetAlpha(share);
    _swell = glm::mix(1.f, kGlowSwell, share);
  };
  // A second landing may come while the tray still glows. The old glow is ended and the new one
  // starts from the present alpha, so the light does not jump.
  _glow.Kill();
  _glow = StartSequence().Then(Animate(light.Alpha(), 1, 0.5f, shine)).Then(Animate(1, 0, 0.5f, shine));
}

void ForestFeedingTray::SetOrder(int order) {
  _trayObject->Get<Sprite>().SetOrder(order);
  _trayObject->Child("tray_illumination").Get<Sprite>().SetOrder(order - 1);
  for (const auto& item : _foodOnTray) item->Self().Get<Sprite>().SetOrder(order + 1);
}

void ForestFeedingTray::TrayScaler() {
  const float distance = std::abs(_allTraysPool->Position().y - _trayObject->Position().y);
  // The glow only stores its factor, and the scale is set here alone, so the two effects multiply
  // instead of overwriting each other. At 2.5 units from the counter without glow the scale is
  // 0.75.
  const float scale = _swell * (1 - distance / kVanishingDistance);
  _trayObject->SetScale(scale);
  // Makes up for the lost height, half on each side: at scale 0.75 that is 1.7 * 0.25 / 2 =
  // 0.2125. A swollen tray gets 0, not a negative reach.
  _trayObject->Get<Collider>().SetReach(kTouchHeight * std::max(0.f, 1 - scale) / 2);
}

Tween ForestFeedingTray::SlideTo(Vec2 position, float seconds) {
  StopSliding();
  return _slide = MoveTo(*_trayObject, position, seconds);
}

ForestFeedingItem& ForestFeedingTray::GetClosetsOrdreObject(float customerPos) const {
  return Nearest(_foodOnTray, *_trayObject, customerPos);
}

void ForestFeedingTray::TakeOff(ForestFeedingItem& item, float customerPos) {
  // Erased before the rest moves up, or the eaten item could be the one chosen to slide.
  std::erase(_foodOnTray, Handle(item));
  item.SetOrderObjectToPool();
  TakeFoodCloserOntray(customerPos);
}

void ForestFeedingTray::TakeFoodCloserOntray(float customerPos) {
  const Object& place = Nearest(_placesOnTray, *_trayObject, customerPos);
  // Nothing moves while the nearest place still holds an item. Once the left of two is eaten by a
  // customer on the left, the right one slides over.
  if (IsEmpty() || place.ChildCount() > 0) return;
  ForestFeedingItem& item = *_foodOnTray.front();
  item.MoveTo(item, place.Position(), kSlideSeconds);
}

void ForestFeedingTray::MoveTrayToPool(bool clearImidiately) {
  if (clearImidiately) {
    // A slide still under way would carry the tray off the counter again.
    StopSliding();
    _trayObject->SetPosition(_allTraysPool->Position());
    for (const auto& item : Clear()) item->ShrinkIntoPool();
    return;
  }
  SlideTo(_allTraysPool->Position(), kSlideSeconds).OnComplete([this] {
    for (const auto& item : Clear()) item->SetOrderObjectToPool();
    _trayObject->SetOn(false);
  });
}

std::vector<Handle<ForestFeedingItem>> ForestFeedingTray::Clear() {
  // Done while the items are still listed, as SetOrder walks that list. The caller gets the items
  // and decides how they return to their pools.
  SetOrder(_restingOrder);
  for (const Handle<Object>& place : _placesOnTray) PointMark::Release(*place);
  return std::exchange(_foodOnTray, {});
}
