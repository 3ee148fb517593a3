#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/jukebox/toggable_button.h"
#include "game/core/level/base_scene_controller.h"

class Animator;

// The jukebox with a button for each song. A first press zooms in, and from then on a button plays its song.
// It needs a collider, the children "Mechanism" and "Buttons/ButtonsItself", and a "TutorialHand" in the scene.
// Fields: `activeButtonImages` and `inactiveButtonImages`, by song; `activeButtonBackground`,
// `inactiveButtonBackground`.
class JukeboxButtonsController : public BaseSceneController {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SUpdate() override;

  ToggableButton LoadButton(const Object& button) const;
  std::optional<int> SongOf(const Handle<Collider>& collider) const;
  void PointAtAnotherSong();

  // Unless `forced`, it waits for the last disc change, and starts the song.
  void ToggleChosenButton(int song, bool forced);
  void OnMusicChangedHandler(const std::string& nextSongName);
  void LightOnly(int song);
  void ChangeDisc();

  void ZoomIn(Collider& pressed);
  void ZoomOut(Collider& pressed);
  // Zoomed out, the buttons are too small to pick a song, so the cabinet around them takes the press and zooms in.
  void LetSongsBePicked(bool picked);

  std::vector<PictureRef> _activeButtonImages;
  std::vector<PictureRef> _inactiveButtonImages;
  PictureRef _activeButtonBackground;
  PictureRef _inactiveButtonBackground;

  Handle<Animator> _mechanism;
  Handle<Object> _tutorialHand;
  std::vector<ToggableButton> _buttons;
  float _nextToggleTime = 0;
};
