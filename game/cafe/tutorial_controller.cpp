/*
 * Plays two independent hints on tweens: a pulse that keeps restarting itself in `_leg`, and a
 * hand that makes a single glide in `_glide`. Starting either one first ends its predecessor, so
 * two hints of the same kind do not compete.
 */
#include "game/cafe/tutorial_controller.h"

#include "engine/content/content.h"
#include "engine/engine.h"

namespace Fendrel::Tutorials {

namespace {

constexpr char kHandTemplate[] = "Game/Prefabs/handTutorial";
constexpr float kGlideSeconds = 0.9f;

}  // namespace

TutorialController& TutorialController::Instance() { return *World::Find<TutorialController>(); }

void TutorialController::OnCreate() {
  _tutorialHand = Spawn(*Resources::LoadTemplate(kHandTemplate), Self());
  HideHand();
}

void TutorialController::ScaleTargetObject(Object& target, float targetScale, float startScale, float legSeconds) {
  StopScaling();
  _pulsing = target;
  _startScale = startScale;
  PulseTo(targetScale, startScale, legSeconds);
}

void TutorialController::PulseTo(float scale, float nextScale, float seconds) {
  // Each leg starts the next with the scales swapped, such as up to 0.85 and back to 0.61, and
  // overwrites `_leg`, so Kill reaches the leg that is running.
  _leg = ScaleTo(*_pulsing, scale, seconds).Ease(Ease::Linear).OnComplete([=, this] {
    PulseTo(nextScale, scale, seconds);
  });
}

void TutorialController::StopScaling() {
  _leg.Kill();
  if (_pulsing) _pulsing->SetScale(_startScale);
  _pulsing = nullptr;
}

void TutorialController::MoveHand(Vec2 fromPos, Vec2 targetPos) {
  HideHand();
  // It glides without tapping.
  _tutorialHand->Child(0).Get<Animator>().SetEnabled(false);
  _tutorialHand->Child(0).Get<Sprite>().SetTint(kWhite);
  _tutorialHand->SetPosition(fromPos);
  _tutorialHand->SetOn(true);
  _glide = MoveTo(*_tutorialHand, targetPos, kGlideSeconds).Ease(Ease::Linear).OnComplete([this] { HideHand(); });
}

void TutorialController::HideHand() {
  _glide.Kill();
  _tutorialHand->SetOn(false);
  // MoveHand switched the animator off; the next user of `tutorialHand()` finds it on again.
  _tutorialHand->Child(0).Get<Animator>().SetEnabled(true);
}

}  // namespace Fendrel::Tutorials
