/*
 * Runs an endless chain of random animations, each of which sets a timer for the next. SitDown
 * places the body, remembers the food and drink of the seat and starts the chain after a delay.
 * Cues from the animator then move the look of those things between table and hand.
 */
#include "game/core/crowd/sorter_bg_customer.h"

#include "engine/engine.h"

void SorterBgCustomer::ListFields(Fields& fields) { fields.Optional("characterTransform", _characterTransform); }

void SorterBgCustomer::OnCreate() {
  if (!_characterTransform) _characterTransform = Self();
  _animator = Self().Get<Animator>();
  _animator->Cue.Add(*this, &SorterBgCustomer::OnCue);
  _stuffInHand = Self().Child("Telo/Ruka_2/dishes_11").Get<Sprite>();
}

void SorterBgCustomer::SitDown(const Object& point, Object& food, Object& drink, float delay) {
  CheckScaleBeforePutOnMug(point.Name());
  _characterTransform->SetPosition(point.Position());
  _foodToEat = food;
  _juiceToDrink = drink;
  // One that is moved to another seat must not play two rounds of animations at once.
  KillTweens();
  // Set after KillTweens, which would otherwise end this timer too.
  After(delay, Clock::Real, [this] { PlayRandomAnimation(); });
}

void SorterBgCustomer::CheckScaleBeforePutOnMug(const std::string& pointName) {
  const float facing = _characterTransform->Scale().x;
  // Leaves x positive at a left seat and negative at a right one: a scale of -1 flips at "left"
  // and stays at "right".
  if (Text::Contains(pointName, facing < 0 ? "left" : "right")) FlipCharachter();
}

void SorterBgCustomer::FlipCharachter() { _characterTransform->SetScale(_characterTransform->Scale() * Vec2(-1, 1)); }

void SorterBgCustomer::PlayRandomAnimation() {
  const std::string state = _randomAnimations.Get();
  _animator->PlayState(state);
  // The next round begins when this state has run its length, in real time, so it does not follow
  // the game clock.
  After(_animator->Length(state), Clock::Real, [this] { PlayRandomAnimation(); });
}

void SorterBgCustomer::OnCue(const std::string& cue) {
  if (cue == "TakeFoodFromTray") TakeFromTray(*_foodToEat);
  if (cue == "PutFoodBackToTray") _foodToEat->SetOn(true);
  if (cue == "TakeDrinkFromTray") TakeFromTray(*_juiceToDrink);
  if (cue == "PutDrinkBackToTray") _juiceToDrink->SetOn(true);
}

// The thing stays where it is, switched off, while the hand shows its sprite; the matching
// put-back cue switches it on again.
void SorterBgCustomer::TakeFromTray(Object& thing) {
  thing.SetOn(false);
  _stuffInHand->Show(thing.Get<Sprite>().Shown());
}
