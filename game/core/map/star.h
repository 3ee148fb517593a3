#pragma once

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "framework/core/scenes/scenes.h"
#include "game/core/progress/game_id.h"

// One game on the map: dim, bright and still, or bright and bouncing. Only a bright one can be tapped.
// Fields: `type`, its game's type in the location; `activeSprite`, `inActiveSprite`; and the objects `doneMark` and
// `nextMark`, which shows while it bounces.
class Star : public Component {
 public:
  GameType Type() const { return _type; }

  // Where a tap leads.
  Mirel::Scenes scene = Mirel::Scenes::None;

  void SetActive(bool isActive);
  void SetFinished(bool isFinished);

  void StartBounce();
  // It comes to rest at the end of the bounce that is under way.
  void StopBounce() { _isInStopBounceQueue = true; }

  // Starts its game.
  void OnClicked();

  void ListFields(Fields& fields) override;

 private:
  GameType _type = GameType::GAME_FEEDER;
  PictureRef _activeSprite;
  PictureRef _inActiveSprite;
  Handle<Object> _doneMark;
  Handle<Object> _nextMark;

  Sequence _bounce;
  bool _isInStopBounceQueue = false;
};
