#pragma once

#include "engine/base/enum.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

class Button;

// The way out of a game to the map, and from the map to the menu. The first one made stays for the whole run and adapts
// to each scene; a scene places it as the template core/hud/back_button.
// Fields: `backButton`, `homeSprite`, `backSprite`, `defaultPosition` (UpRight). Commands: Hide, Show.
class BackButtonController : public Component {
 public:
  enum class Position { UpLeft, UpRight, BottomLeft, BottomRight };
  BOOST_DESCRIBE_NESTED_ENUM(Position, UpLeft, UpRight, BottomLeft, BottomRight)

  // Empty until a scene has placed one.
  static Handle<BackButtonController> Instance();

  // Both fade. It takes no presses from Hide until Show has ended, or until the next scene.
  void Hide();
  void Show();

  void ListFields(Fields& fields) override;
  Action Command(std::string_view name) override;

 private:
  void OnCreate() override;

  void LoadButton();
  void MoveToCorner(Position corner);
  Tween Fade(float alpha);
  void OnPressBack();

  Handle<Button> _backButton;
  PictureRef _homeSprite;
  PictureRef _backSprite;
  Position _defaultPosition = Position::UpRight;
};
