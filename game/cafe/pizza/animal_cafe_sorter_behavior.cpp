/*
 * Plays a client's visit as a chain of timed steps, each started when the one before it ends: the
 * walk, the pause, the cloud, the spoken wish and then `OrderGiven`. LaunchClient must come before
 * MoveCharToTable, because the end of the chain reads the pizza that it drew. A client whose order
 * has been to the kitchen skips the chain through ActiveLastOrder, which raises nothing.
 */
#include "game/cafe/pizza/animal_cafe_sorter_behavior.h"

#include "engine/engine.h"
#include "game/core/helpers/random_list.h"
#include "game/core/sound/audio_player.h"

namespace Fendrel::Objects {

namespace {

constexpr float kPauseBeforeCloud = 0.5f;
constexpr float kPauseBeforeWish = 1.5f;
constexpr Vec2 kExit{10.82f, -5.62f};
constexpr float kWalkOutSeconds = 3.5f;
constexpr float kHalfWidth = 1.9f;

}  // namespace

void AnimalCafeSorterBehavior::ListFields(Fields& fields) { fields.Optional("travelTime", _travelTime); }

void AnimalCafeSorterBehavior::LaunchClient() {
  _activePizza = PizzaIcons().Child(Extensions::RangeI(0, PizzaIcons().ChildCount()).GetRandom());
  _activePizza->SetOn(true);
}

void AnimalCafeSorterBehavior::MoveCharToTable(Vec2 targetPos) {
  Character().SetTrigger("Char_walk");
  MoveTo(*this, targetPos, _travelTime).Ease(Ease::Linear).OnComplete([this] {
    Character().SetTrigger("Char_idle");
    After(kPauseBeforeCloud, Clock::Real, [this] { Wish(); });
  });
}

void AnimalCafeSorterBehavior::Wish() {
  Cloud().SetTrigger("cloud_wish_show");
  After(kPauseBeforeWish, Clock::Real, [this] {
    // What Play returns is used as the wait, so the order goes out after the voice and not during
    // it.
    After(AudioPlayer::Instance().Play("zb-59"), Clock::Real, [this] { OrderGiven.Raise(_activePizza->Name()); });
  });
}

void AnimalCafeSorterBehavior::ActiveLastOrder(Vec2 position, const std::string& pizzaName) {
  Self().SetPosition(position);
  PizzaIcons().Child(pizzaName).SetOn(true);
  Cloud().SetTrigger("cloud_wish_show");
}

void AnimalCafeSorterBehavior::HideWishCloudClient() { Cloud().SetTrigger("cloud_wish_hide"); }

float AnimalCafeSorterBehavior::TakePizza() {
  Character().Self().Child("Telo/Ruka_2/pizza").SetOn(true);
  Character().SetTrigger("Char_idle_talk");
  if (Self().Name().find("mom") != std::string::npos) return AudioPlayer::Instance().Play("mom_thanks");
  return AudioPlayer::Instance().Play(Random::Int(0, 2) == 0 ? "dad_thanks1" : "dad_thanks2");
}

void AnimalCafeSorterBehavior::WalkOut() {
  Character().SetTrigger("Char_walk_out");
  // On a very wide screen it has further to go before it is out of sight.
  const Vec2 exit{std::max(kExit.x, Camera::Main().View().max.x + kHalfWidth), kExit.y};
  // The time is fixed, so a farther exit means a faster walk. With the view's right edge at 10 the
  // target is 11.9; up to an edge of 8.92 it stays 10.82.
  MoveTo(*this, exit, kWalkOutSeconds).Ease(Ease::Linear).OnComplete([this] { SetActiveObject(false); });
}

Animator& AnimalCafeSorterBehavior::Character() const { return Self().Child(0).Get<Animator>(); }

Animator& AnimalCafeSorterBehavior::Cloud() const {
  return Self().Child("helper_cloud/cloud_wish_char").Get<Animator>();
}

Object& AnimalCafeSorterBehavior::PizzaIcons() const {
  // The first letter of "сontainer" in this path is a Cyrillic one, so copy the path rather than
  // retype it.
  return Cloud().Self().Child("cloud_base/staff_сontainer/pizza_container");
}

}  // namespace Fendrel::Objects
