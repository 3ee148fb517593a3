/*
 * Runs a jukebox scene whose camera zooms in at the start and then goes out or in with presses on
 * the cabinet. Zoom writes the shared state when the camera arrives, and the next press reads it
 * to choose the direction. Apart from that, the lights follow the loudness of the music in every
 * update, and a press on a decoration makes it bounce through its EffectHandler's event.
 */
#include "game/core/jukebox/jukebox_controller.h"

#include "engine/draw/particles.h"
#include "engine/engine.h"
#include "framework/core/scenes/scene_loader.h"
#include "game/core/camera/camera_helper.h"
#include "game/core/helpers/effect_handler.h"
#include "game/core/jukebox/jukebox_scroll.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kLightInSilence = 0.6f;
constexpr float kOuterLightDimming = 2.5f;
constexpr float kLightResponse = 0.7f;
constexpr std::string_view kBounce = "bounce";
constexpr float kBounceRestartsAfter = 0.2f;

// False if the bounce has only just begun.
bool Bounce(const Object& decoration) {
  Animator& animator = decoration.Get<Animator>();
  // At progress 0.1 a press is ignored; at 0.5 the bounce starts again from the beginning.
  if (animator.State() == kBounce && animator.Progress() <= kBounceRestartsAfter) return false;
  AudioPlayer::Instance().Play("knopka");
  animator.PlayState(kBounce, 0);
  return true;
}

void BounceFlower(const Object& flower) {
  if (!Bounce(flower)) return;
  for (const Handle<Particles>& petals : flower.Child("Image_Tree").AllInTree<Particles>()) petals->Play();
}

// Covers 0.7 of the gap at each call, which smooths jumps in the loudness: from 0.2 towards 1 it
// gives 0.76.
void MoveAlphaTowards(Sprite& light, float alpha) { light.SetAlpha(glm::mix(light.Alpha(), alpha, kLightResponse)); }

}  // namespace

void JukeboxController::ToMap() { Mirel::SceneLoader::SwitchToScene(Mirel::Scenes::LevelSelection); }

void JukeboxController::ListFields(Fields& fields) {
  BaseSceneController::ListFields(fields);
  fields.Required("scroll", _scroll);
  fields.Required("pictureEffect", _pictureEffect);
  fields.Required("signboardEffect", _signboardEffect);
  fields.Required("leftFlowerEffect", _leftFlowerEffect);
  fields.Required("rightFlowerEffect", _rightFlowerEffect);
  fields.Required("jukeboxLightingOut", _jukeboxLightingOut);
  fields.Required("jukeboxLightingOn", _jukeboxLightingOn);
}

Action JukeboxController::Command(std::string_view name) { return name == "ToMap" ? Action(&ToMap) : Action(); }

void JukeboxController::OnCreate() {
  for (const Handle<EffectHandler>& decoration : {_pictureEffect, _signboardEffect}) {
    // The handle is captured by copy, since the loop's list is gone by the time the event is
    // raised.
    decoration->mousePress.Add(*this, [decoration] { Bounce(*decoration); });
  }
  for (const Handle<EffectHandler>& flower : {_leftFlowerEffect, _rightFlowerEffect}) {
    flower->mousePress.Add(*this, [flower] { BounceFlower(*flower); });
  }
}

void JukeboxController::OnStart() {
  // Replaces what an earlier scene may have left; the state turns to choosing only when the
  // opening zoom ends.
  JukeboxZoom::SceneState() = JukeboxState::STATE_OUT;
  ToStateChoosingMusic(World::Get("Jukebox_Buttons").Get<PolygonCollider>());
  _scroll->interactible = false;
}

void JukeboxController::SUpdate() {
  UpdateLights();
  if (!mouseDown) return;
  const Handle<Collider> pressed = TouchedColliderWorld();
  if (!pressed || pressed->Self().Name() != "Jukebox") return;
  if (JukeboxZoom::SceneState() == JukeboxState::STATE_OUT) {
    ToStateChoosingMusic(*pressed);
  } else {
    ToStateOut(*pressed);
  }
}

void JukeboxController::ToStateChoosingMusic(Collider& touchedCollider) {
  _scroll->interactible = true;
  Zoom(JukeboxZoom::kCloseSize, JukeboxState::STATE_CHOOSING_MUSIC, touchedCollider);
}

void JukeboxController::ToStateOut(Collider& touchedCollider) {
  _scroll->interactible = false;
  Zoom(Camera::Main().Self().Get<CameraHelper>().StartSize(), JukeboxState::STATE_OUT, touchedCollider);
}

// Until the tween completes, the shared state still names the view that the camera is leaving.
void JukeboxController::Zoom(float size, JukeboxState state, Collider& touchedCollider) {
  touchedCollider.SetEnabled(false);
  ZoomTo(Camera::Main(), size, JukeboxZoom::kSeconds).OnComplete([state, collider = Handle(touchedCollider)] {
    collider->SetEnabled(true);
    JukeboxZoom::SceneState() = state;
  });
}

// In silence the targets are 0.6 for `_jukeboxLightingOn` and 0.24 for `_jukeboxLightingOut`. With
// the music at 0.4 they are 1 and 0.4.
void JukeboxController::UpdateLights() {
  const float level = AudioPlayer::Instance().GetCurrentMusicLinear() + kLightInSilence;
  MoveAlphaTowards(*_jukeboxLightingOut, level / kOuterLightDimming);
  MoveAlphaTowards(*_jukeboxLightingOn, level);
}
