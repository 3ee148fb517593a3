#include "game/circus/stand/circus_feeding_tray.h"

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kScaleInPlace = 0.814f;
constexpr float kGrowthPerUnitBelow = 0.05f;
// A served tray goes up into the customer's paws; fading it out on the counter left ghosts of the goods.
constexpr float kRiseToCustomer = 1.6f;
constexpr float kVanishedScale = 0.5f;
constexpr float kPlacingTime = 1;
// On the tray a package is drawn at half its size on the shelf; a finger's width round it keeps it easy to press.
constexpr float kPackageReach = 0.4f;

}  // namespace

void CircusFeedingTray::SlideIn(Vec2 from, float seconds) {
  AudioPlayer::Instance().Play("Zvyk zaleta");
  const Vec2 place = Self().Position();
  Self().SetPosition(from);
  Self().SetScale(kScaleInPlace + kGrowthPerUnitBelow * (place.y - from.y));
  Self().SetOn(true);
  MoveTo(*this, place, seconds);
  ScaleTo(*this, kScaleInPlace, seconds);
}

void CircusFeedingTray::HandOver() {
  Self().Get<Collider>().SetEnabled(false);
  MoveTo(*this, Self().Position() + Vec2{0, kRiseToCustomer}, kVanishingTime);
  ScaleTo(*this, 0, kVanishingTime).OnComplete([this] { Self().Destroy(); });
}

void CircusFeedingTray::Vanish() {
  Self().Get<Collider>().SetEnabled(false);
  ScaleTo(*this, kVanishedScale, kVanishingTime);
  Extensions::FadeRecursively(*this, *this, 0, kVanishingTime).OnComplete([this] { Self().Destroy(); });
}

bool CircusFeedingTray::ReceiveCandy(Object& candy, CircusFeedingSugar candyType) {
  if (ContainsCandy()) return false;
  _candyType = candyType;
  Place(candy, Self().Child("candy"));
  return true;
}

bool CircusFeedingTray::ReceivePopcorn(Object& package, CircusFeedingPopCorn packageColor) {
  if (ContainsPopcorn()) return false;
  _packageColor = packageColor;
  package.Get<Collider>().SetReach(kPackageReach);
  Place(package, Self().Child("corn"));
  return true;
}

int CircusFeedingTray::CountMatches(const StandOrder& order) const {
  return (_candyType == order.sugar ? 1 : 0) + (_packageColor == order.popcorn ? 1 : 0);
}

void CircusFeedingTray::Place(Object& food, Object& place) {
  AudioPlayer::Instance().Play("Zvyk zaleta");
  food.SetParent(place);
  MoveLocalTo(food, {0, 0}, kPlacingTime);
  ScaleTo(food, place.Scale(), kPlacingTime);
  TurnLocalTo(food, 0, kPlacingTime);
}
