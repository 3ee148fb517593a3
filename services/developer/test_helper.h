#pragma once

#include "framework/core/services/agent_object.h"

class Button;
class Label;
class UiRect;

namespace Mirel {

class ErrorLog;

// The testers' overlay, over every scene: the frame rate on a button that can be dragged, and behind it the scene's
// and the advertising's state and a slider for the time scale; and a button for the errors, once there are any.
class TestHelper : public AgentObject<TestHelper> {
 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

  void BuildMainButton();
  void BuildPanel();
  Label& AddLabel(Object& parent, Rect anchors) const;

  void Drag();
  void OnMainButtonClicked();
  void OnSliderMoved(float value);
  void EverySecond();
  std::string SystemInfo() const;
  void RefreshControls();

  Handle<Object> _overlay;
  Handle<Button> _mainButton;
  Handle<Button> _errorsButton;
  Handle<ErrorLog> _errors;
  // What shows while it is open.
  Handle<Object> _panel;
  Handle<Object> _scaleControls;
  // Keeps the text readable over a pale scene.
  Handle<UiRect> _plate;
  Handle<Label> _systemInfo;
  Handle<Label> _scaleLabel;
  float _fontSize = 0;

  bool open = true;
  bool _soundFollowsScale = false;
  // From the pointer to the button, while that is held.
  std::optional<Vec2> _grip;
  Vec2 _pressedAt{};

  float nextUpdateTime = 0;
  float _sceneStart = 0;
  int lastFPS = 0;
  int bannerVisibleTime = 0;
  int interShownCount = 0;
};

}  // namespace Mirel
