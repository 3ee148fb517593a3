/*
 * Holds the two things that a guest asks for, from the draw until they are ticked off or put away.
 * They are taken out of the stock itself and hung in the cloud, so one list,
 * `_thingsCloudContainer`, serves as both the wish and the record of what is still missing.
 * InitClientsLostThings has to run first, because it also sets the place where finished things end
 * up.
 */
#include "game/cafe/lost_things/lost_things_wish.h"

#include "engine/engine.h"
#include "framework/core/base/logger.h"
#include "game/cafe/cafe_setting.h"
#include "game/core/helpers/random_list.h"

namespace Fendrel::Objects {

namespace {

// Only the first so many of the stock are asked for; the others move up as it shrinks.
constexpr int kAssortment = 14;
constexpr float kTickSeconds = 0.7f;

}  // namespace

void LostThingsWish::ListFields(Fields& fields) {
  fields.Required("cloud", _cloud);
  fields.Required("holder", _lostThingsHolder);
  fields.Optional("always", _always);
  fields.Check(_always.empty() || _always.size() == 2, "a guest loses two things");
}

void LostThingsWish::InitClientsLostThings(Object& stock, Object& usedThings) {
  Logger::Message("InitClientsLostThings");
  _usedThings = usedThings;
  Extensions::RangeI draw(0, kAssortment);
  const std::vector<int> places = _always.empty() ? std::vector{draw.GetRandom(), draw.GetRandom()} : _always;
  // Both handles are fetched before either thing leaves the stock. With places 3 and 5, moving the
  // first at once would shift the rest, and place 5 would then hold what had been at 6.
  for (const int place : places) _thingsCloudContainer.emplace_back(stock.Child(place));

  auto spot = Settings::CafeSetting::Instance()->lostThingsPos.begin();
  for (const Handle<Object>& thing : _thingsCloudContainer) {
    thing->SetParentKeepingLocal(_lostThingsHolder);
    thing->SetLocalPosition(*spot++);
    thing->Get<Collider>().SetEnabled(false);
  }
}

Handle<Object> LostThingsWish::Matching(const Object& thing) const {
  for (const Handle<Object>& missing : _thingsCloudContainer) {
    if (missing->Name() == thing.Name()) return missing;
  }
  return {};
}

void LostThingsWish::Show() { _cloud->SetTrigger("cloud_wish_show"); }

float LostThingsWish::Hide() {
  _cloud->SetTrigger("cloud_wish_hide");
  return _cloud->Length("cloud_hide");
}

void LostThingsWish::TickOff(Object& cloudThing, const Action& then) {
  Object& tick = cloudThing.Child("tick");
  // Read before the scale is zeroed, as it is the size to grow back to.
  const Vec2 size = tick.Scale();
  tick.SetScale(0);
  tick.SetOn(true);
  ScaleTo(tick, size, kTickSeconds).Ease(Ease::OutBounce).OnComplete([this, &cloudThing, then] {
    DeactivationLostThing(cloudThing);
    then();
  });
}

void LostThingsWish::PutAllAway() {
  KillTweens();
  while (!_thingsCloudContainer.empty()) DeactivationLostThing(*_thingsCloudContainer.front());
}

void LostThingsWish::DeactivationLostThing(Object& cloudThing) {
  Logger::Message("DeactivationLostThing");
  cloudThing.SetOn(false);
  cloudThing.SetParentKeepingLocal(_usedThings);
  // PutAllAway relies on this to end its loop.
  std::erase(_thingsCloudContainer, Handle<Object>(cloudThing));
}

}  // namespace Fendrel::Objects
