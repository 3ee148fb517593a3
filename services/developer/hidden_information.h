#pragma once

#include "engine/scene/component.h"

class Canvas;

namespace Mirel {

// Six taps on its object within eight seconds lead to the developer menu. The object has a collider, or lies on a
// canvas. Field: `active` (true).
class HiddenInformation : public Component {
 public:
  static constexpr char sceneName[] = "HiddenInfo";

  // Replaces the running scene by an empty one that asks for the access code.
  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);
  // For both windows.
  static Canvas& CreateCanvas();

  void ClearCountClicks() { clicksInRow = 0; }

  void OnPress() override { CountTap(); }
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void CountTap();

  bool active = true;
  int clicksInRow = 0;
  Tween _clearing;
};

}  // namespace Mirel
