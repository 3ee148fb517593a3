#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/draw/picture.h"
#include "game/core/level/base_scene_controller.h"

// An endless upright strip of song pictures. The one in the middle plays; a tap takes it out of the playlist's
// rotation, or puts it back. It needs a collider and a child "ChildContainer".
// Fields: `sprites`, by song; `elementPrefab`, an object with a sprite, whose first child's sprite takes the picture.
class JukeboxScroll : public BaseSceneController {
 public:
  // Whether it takes drags and taps. The arrow keys always work.
  bool interactible = false;

  int targetElementIndex() const { return _targetElementIndex; }
  // Plays that song, and glides to it.
  void SelectElement(int elementIndex);
  void Scroll(bool up);
  void Drag(float deltaY, bool withMouse = true);

  void ListFields(Fields& fields) override;

 private:
  struct ScrollElement {
    void SetTint(Color color) const;

    Handle<Object> object;
    SoundRef audioClip;
  };

  void OnCreate() override;
  void OnStart() override;
  void SUpdate() override;

  void BuildElements();
  void ShowElement(int index, float y);
  void HideActive();
  void ShowCentralElements(int indexCentral, float y);
  // How far above the middle an element stands.
  float OffsetOf(int index) const;
  int Cyclic(int index, int delta) const;
  void CentrateElement(int index);
  void TapOnElement() const;
  void UpdateActive() const;

  std::vector<PictureRef> _sprites;
  Handle<Object> _elementPrefab;
  Handle<Object> _elementsContainer;
  std::vector<ScrollElement> _scrollElements;
  // The indices of those that show, from the middle outwards.
  std::vector<int> _activeElements;
  int _targetElementIndex = 0;
};
