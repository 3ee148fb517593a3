/*
 * Turns presses on the cabinet and its song buttons into camera zooms, songs and a lit button. The
 * zoom state, shared beyond this scene, decides in SUpdate what a press means, while the colliders
 * that are enabled decide what can be pressed at all. A picked song goes to AudioManager, whose
 * change event comes back to light the button and change the disc, so songs that change on their
 * own take the same path.
 */
#include "game/core/jukebox/jukebox_buttons_controller.h"

#include "engine/engine.h"
#include "game/core/camera/camera_helper.h"
#include "game/core/jukebox/jukebox_state.h"
#include "game/core/sound/audio_manager.h"
#include "game/core/sound/audio_player.h"

namespace {

constexpr float kCameraYOut = 0.98f;
constexpr float kCameraYClose = 0.67f;
constexpr Vec2 kHandOffset{0, -0.1f};
constexpr float kZoomVolume = 0.05f;
constexpr float kDiscVolume = 0.1f;
constexpr float kNeedleDelay = 1;
constexpr std::string_view kDiscChange = "disc_change";

}  // namespace

void JukeboxButtonsController::ListFields(Fields& fields) {
  BaseSceneController::ListFields(fields);
  fields.Required("activeButtonImages", _activeButtonImages);
  fields.Required("inactiveButtonImages", _inactiveButtonImages);
  fields.Required("activeButtonBackground", _activeButtonBackground);
  fields.Required("inactiveButtonBackground", _inactiveButtonBackground);
}

void JukeboxButtonsController::OnCreate() {
  _tutorialHand = World::Get("TutorialHand");
  _mechanism = Self().Child("Mechanism").Get<Animator>();
  for (const Handle<Object>& button : Self().Child("Buttons/ButtonsItself").Children()) {
    _buttons.push_back(LoadButton(*button));
  }
  LightOnly(AudioManager::Instance().currentPlayingIndex());
  // The state may still say choosing from an earlier scene, so the buttons take their setting from
  // it and not from a fixed start value.
  LetSongsBePicked(JukeboxZoom::SceneState() == JukeboxState::STATE_CHOOSING_MUSIC);
  AudioManager::Instance().OnMusicChangedEvent.Add(*this, &JukeboxButtonsController::OnMusicChangedHandler);
}

void JukeboxButtonsController::OnStart() {
  After(AudioPlayer::Instance().PlaySpeech("zb-11"), Clock::Game, [] { AudioPlayer::Instance().PlaySpeech("zb-12"); });
  PointAtAnotherSong();
}

void JukeboxButtonsController::SUpdate() {
  if (!mouseDown) return;
  const Handle<Collider> pressed = TouchedColliderWorld();
  if (!pressed) return;
  const std::optional<int> song = SongOf(pressed);
  const bool onCabinet = pressed == Self().Find<Collider>();

  if (JukeboxZoom::SceneState() == JukeboxState::STATE_OUT) {
    AudioPlayer::Instance().Play("vubor nyjnux predmetov", 0, kZoomVolume);
    if (onCabinet) ZoomIn(*pressed);
  } else if (song) {
    ToggleChosenButton(*song, false);
    _tutorialHand->SetOn(false);
  } else if (onCabinet) {
    AudioPlayer::Instance().Play("knopka", 0, kZoomVolume);
    ZoomOut(*pressed);
  }
}

ToggableButton JukeboxButtonsController::LoadButton(const Object& button) const {
  // The place among its siblings is the song's index; `at` throws if a picture list is too short
  // for it.
  const int song = button.SiblingIndex();
  return {{button.Get<Sprite>(), _activeButtonBackground, _inactiveButtonBackground},
          {button.Child("Status").Get<Sprite>(), _activeButtonImages.at(song), _inactiveButtonImages.at(song)},
          button.Get<Collider>()};
}

// The position in `_buttons` is the song's index because OnCreate fills it in the order of the
// children.
std::optional<int> JukeboxButtonsController::SongOf(const Handle<Collider>& collider) const {
  const auto found = std::ranges::find(_buttons, collider, &ToggableButton::collider2d);
  if (found == _buttons.end()) return std::nullopt;
  return static_cast<int>(found - _buttons.begin());
}

void JukeboxButtonsController::PointAtAnotherSong() {
  // Works on a copy, so `_buttons` keeps its order. With five buttons and one lit, the draw is
  // among indices 0 to 3.
  std::vector<ToggableButton> off = _buttons;
  std::erase_if(off, [](const ToggableButton& button) { return button.isActive; });
  Object& button = off.at(Random::Int(0, static_cast<int>(off.size()) - 1)).collider2d->Self();
  _tutorialHand->SetParent(button);
  _tutorialHand->SetPosition(button.Position() + kHandOffset);
}

// A press on the song already lit does nothing. The time is tested before the playlist is asked,
// so a press during a disc change never starts a song.
void JukeboxButtonsController::ToggleChosenButton(int song, bool forced) {
  if (_buttons.at(song).isActive) return;
  // The playlist's event comes back here first, so a song that the child picks changes the disc twice as loudly.
  if (!forced && (Frame::Now() < _nextToggleTime || !AudioManager::Instance().PlayChosenSong(song))) return;
  LightOnly(song);
  ChangeDisc();
}

// A name that is not in the music list leaves the buttons and the disc as they are.
void JukeboxButtonsController::OnMusicChangedHandler(const std::string& nextSongName) {
  const std::vector<SoundRef> songs = AudioManager::Instance().GetMusicList();
  const auto found = std::ranges::find(songs, nextSongName, &SoundClip::Name);
  if (found != songs.end()) ToggleChosenButton(static_cast<int>(found - songs.begin()), true);
}

void JukeboxButtonsController::LightOnly(int song) {
  for (int i = 0; i < std::ssize(_buttons); ++i) _buttons[i].Toggle(i == song);
}

void JukeboxButtonsController::ChangeDisc() {
  AudioPlayer::Instance().Play("knopka");
  AudioPlayer::Instance().Play("plastinka", 0, kDiscVolume);
  _mechanism->PlayState(kDiscChange, 0);
  After(kNeedleDelay, Clock::Real, [] {
    AudioPlayer::Instance().Play("plastinka", 0, kDiscVolume);
    AudioPlayer::Instance().Play("Plastinka 2", 0, kDiscVolume);
  });
  // A disc change begun at 10 s with an animation of 3 s holds back unforced picks until 13 s.
  _nextToggleTime = Frame::Now() + _mechanism->Length(kDiscChange);
}

// The state changes only when the camera has arrived, 2 seconds later. Until then both the
// cabinet's collider and the song buttons are off, so a press on them can't start a second zoom.
void JukeboxButtonsController::ZoomIn(Collider& pressed) {
  pressed.SetEnabled(false);
  Camera& camera = Camera::Main();
  MoveYTo(camera, kCameraYClose, JukeboxZoom::kSeconds);
  ZoomTo(camera, JukeboxZoom::kCloseSize, JukeboxZoom::kSeconds)
      .OnComplete([collider = Handle(pressed), self = Handle(*this)] {
        collider->SetEnabled(true);
        JukeboxZoom::SceneState() = JukeboxState::STATE_CHOOSING_MUSIC;
        if (self) self->LetSongsBePicked(true);
      });
}

// The other way round from ZoomIn: the state and the song buttons change at once, so no song can
// be picked while the camera draws back.
void JukeboxButtonsController::ZoomOut(Collider& pressed) {
  pressed.SetEnabled(false);
  JukeboxZoom::SceneState() = JukeboxState::STATE_OUT;
  LetSongsBePicked(false);
  Camera& camera = Camera::Main();
  MoveYTo(camera, kCameraYOut, JukeboxZoom::kSeconds);
  ZoomTo(camera, camera.Self().Get<CameraHelper>().StartSize(), JukeboxZoom::kSeconds)
      .OnComplete([collider = Handle(pressed)] { collider->SetEnabled(true); });
}

void JukeboxButtonsController::LetSongsBePicked(bool picked) {
  for (const ToggableButton& button : _buttons) button.collider2d->SetEnabled(picked);
}
