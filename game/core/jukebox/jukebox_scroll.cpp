/*
 * Shows a few neighbouring pictures from an endless ring of songs and keeps the chosen one gliding
 * to the middle. A choice goes to AudioManager first, and its change event then sets the target,
 * so the strip also follows songs that change elsewhere. In an update the strip is either dragged
 * or moved towards its target, and both ways go through Drag, which lays out the pictures anew
 * around the central one.
 */
#include "game/core/jukebox/jukebox_scroll.h"

#include <cmath>

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"
#include "game/core/sound/audio_manager.h"

namespace {

constexpr int kElementsShownOnSides = 2;
constexpr float kElementsDistance = 1.209f;
// The share of the way to the middle that is left after each frame.
constexpr float kCenteringSpeed = 0.35f;
constexpr float kLongestTap = 0.02f;
constexpr Color kUnactiveColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void JukeboxScroll::ScrollElement::SetTint(Color color) const {
  object->Get<Sprite>().SetTint(color);
  object->Child(0).Get<Sprite>().SetTint(color);
}

void JukeboxScroll::SelectElement(int elementIndex) {
  // The playlist's event then makes it the target.
  AudioManager::Instance().PlayChosenSong(elementIndex);
}

// Up means the song before, since ShowCentralElements places the preceding songs above the middle.
void JukeboxScroll::Scroll(bool up) { SelectElement(Cyclic(_targetElementIndex, up ? -1 : 1)); }

// Finds the element nearest the middle, moves it by `deltaY`, and turns whole distances into steps
// along the ring. Say song 4 of 10 would end 1.3 above the middle: one step has passed, so song 5
// becomes central, at 1.3 - 1.209 = 0.091 above. Without the mouse no song is chosen, which lets
// the glide pass over songs without playing them.
void JukeboxScroll::Drag(float deltaY, bool withMouse) {
  if (withMouse && !interactible) return;
  const int nearest = std::ranges::min(_activeElements, {}, [this](int index) { return std::abs(OffsetOf(index)); });
  const float offset = OffsetOf(nearest) + deltaY;
  const int passed = ToInt(offset / kElementsDistance);
  const int central = Cyclic(nearest, passed);
  if (withMouse) SelectElement(central);
  ShowCentralElements(central, Self().Position().y + offset - static_cast<float>(passed) * kElementsDistance);
}

void JukeboxScroll::ListFields(Fields& fields) {
  BaseSceneController::ListFields(fields);
  fields.Required("sprites", _sprites);
  fields.Required("elementPrefab", _elementPrefab);
}

void JukeboxScroll::OnCreate() {
  _elementsContainer = Self().Child("ChildContainer");
  BuildElements();
  AudioManager::Instance().OnMusicChangedEvent.Add(
      *this, [this](const std::string&) { _targetElementIndex = AudioManager::Instance().currentPlayingIndex(); });
  _targetElementIndex = AudioManager::Instance().currentPlayingIndex();
  ShowCentralElements(_targetElementIndex, Self().Position().y);
}

void JukeboxScroll::OnStart() { SelectElement(AudioManager::Instance().currentPlayingIndex()); }

void JukeboxScroll::SUpdate() {
  if (Keyboard::Pressed(Key::Up) || Keyboard::Pressed(Key::Down)) Scroll(Keyboard::Pressed(Key::Up));
  if (mouseDrag) {
    Drag(GetMouseDeltaWorld().y);
  } else {
    CentrateElement(_targetElementIndex);
  }
  if (mouseUp && interactible && dragDeltaWorld <= kLongestTap && IsTouchingColliderWorld(Self().Get<Collider>())) {
    TapOnElement();
  }
  UpdateActive();
}

void JukeboxScroll::BuildElements() {
  const std::vector<SoundRef> songs = AudioManager::Instance().GetMusicList();
  // The shorter list sets the length, so every element has both a picture and a song, and its
  // index is also the song's.
  for (std::size_t i = 0; i < std::min(songs.size(), _sprites.size()); ++i) {
    Object& element = Spawn(*_elementPrefab, _elementsContainer);
    element.SetName(fmt::format("Element index [{}]", i));
    element.Child(0).Get<Sprite>().Show(_sprites[i]);
    element.SetOn(false);
    _scrollElements.push_back({element, songs[i]});
  }
  _elementPrefab->Destroy();
}

void JukeboxScroll::ShowElement(int index, float y) {
  Object& element = *_scrollElements.at(index).object;
  element.SetOn(true);
  element.SetPosition({Self().Position().x, y});
  _activeElements.push_back(index);
}

void JukeboxScroll::HideActive() {
  // The list is emptied here, so that the next element shown, the central one, becomes its first
  // entry, which OffsetOf relies on.
  for (const int index : std::exchange(_activeElements, {})) _scrollElements[index].object->SetOn(false);
}

void JukeboxScroll::ShowCentralElements(int indexCentral, float y) {
  HideActive();
  ShowElement(indexCentral, y);
  for (int step = 1; step <= kElementsShownOnSides; ++step) {
    const float distance = static_cast<float>(step) * kElementsDistance;
    ShowElement(Cyclic(indexCentral, step), y - distance);
    ShowElement(Cyclic(indexCentral, -step), y + distance);
  }
}

// Counted from the central element, the shorter way round, so that a song that does not show has a place too.
float JukeboxScroll::OffsetOf(int index) const {
  const int central = _activeElements.at(0);
  const int count = static_cast<int>(_scrollElements.size());
  // With 10 songs and song 1 central, song 9 gives (9 + 4) mod 10 - 5 = -2: two places above, not
  // eight below.
  const int below = Cyclic(index, count / 2 - central) - count / 2;
  return _scrollElements[central].object->Position().y - Self().Position().y -
         static_cast<float>(below) * kElementsDistance;
}

int JukeboxScroll::Cyclic(int index, int delta) const {
  return Extensions::GetCyclicIndexByDelta(_scrollElements, index, delta);
}

// An offset of 1 becomes 0.35 after one frame and about 0.12 after two.
void JukeboxScroll::CentrateElement(int index) { Drag(-OffsetOf(index) * (1 - kCenteringSpeed), false); }

void JukeboxScroll::TapOnElement() const {
  // The tap acts on the target song, whichever picture was touched.
  const SoundRef& song = _scrollElements.at(_targetElementIndex).audioClip;
  if (!AudioManager::Instance().DeactivateClip(song)) AudioManager::Instance().ActivateClip(song);
}

void JukeboxScroll::UpdateActive() const {
  for (const int index : _activeElements) {
    const ScrollElement& element = _scrollElements[index];
    element.SetTint(AudioManager::Instance().IsActiveClip(element.audioClip) ? kWhite : kUnactiveColor);
  }
}
