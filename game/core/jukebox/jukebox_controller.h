#pragma once

#include "game/core/jukebox/jukebox_state.h"
#include "game/core/level/base_scene_controller.h"

class EffectHandler;
class JukeboxScroll;
class Sprite;

// The jukebox with a carousel of songs: the zoom, lights that follow the music, and decorations that bounce.
// The scene has colliders named "Jukebox" and "Jukebox_Buttons". Fields: `scroll`, `pictureEffect`, `signboardEffect`,
// `leftFlowerEffect`, `rightFlowerEffect`, `jukeboxLightingOut`, `jukeboxLightingOn`. Commands: ToMap.
class JukeboxController : public BaseSceneController {
 public:
  static void ToMap();

  void ListFields(Fields& fields) override;
  Action Command(std::string_view name) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SUpdate() override;

  // The collider takes no presses until the camera has arrived.
  void ToStateChoosingMusic(Collider& touchedCollider);
  void ToStateOut(Collider& touchedCollider);
  void Zoom(float size, JukeboxState state, Collider& touchedCollider);
  void UpdateLights();

  Handle<JukeboxScroll> _scroll;
  Handle<EffectHandler> _pictureEffect;
  Handle<EffectHandler> _signboardEffect;
  Handle<EffectHandler> _leftFlowerEffect;
  Handle<EffectHandler> _rightFlowerEffect;
  Handle<Sprite> _jukeboxLightingOut;
  Handle<Sprite> _jukeboxLightingOn;
};
