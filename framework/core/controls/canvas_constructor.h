#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

class Button;
class Image;
class Label;
class TextField;
class Toggle;
class UiRect;

namespace Mirel {

// Builds plain screens from code, for the services and the developer menu, whose windows derive from it.
class CanvasConstructor {
 public:
  // Shows a toggle's state: a green flag on its left half, or a red one on its right.
  class ChangeToggle : public Component {
   public:
    void OnChange(bool isOn);

    Handle<Image> background;
    Handle<Label> label;
    Handle<Toggle> toggle;
    Event<ChangeToggle&, bool> OnChangeEvent;
  };

  // Where a new rectangle goes, in the terms of UiRect.
  struct Placement {
    Rect anchors{{0, 0}, {1, 1}};
    Vec2 position{};
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
  };

  // Makes the window's root, stretched over the canvas.
  CanvasConstructor(std::string nameObj, Object& canvas);

  static Canvas& CreateCanvas(std::string nameObj, CanvasSpace space);

  // Stretched over its parent, unless it is placed.
  static UiRect& AddObject(std::string name, Object& parent);
  static UiRect& AddObject(std::string name, Object& parent, const Placement& placement);
  // A plain colour over the object's rectangle.
  static Image& AddImage(Object& object, Color color);

  static UiRect& AddHorizontal(Object& parent);
  static UiRect& AddVertical(Object& parent);

  static Label& AddText(Object& parent, const Placement& placement);
  static Label& AddText(Object& parent, Vec2 anchorMin, Vec2 anchorMax, float height);

  static Button& AddButton(Object& parent, std::string label, Callback<> onClick);
  // `onChange` is not called for the first state.
  static Toggle& AddToggle(Object& parent, std::string label, bool isOn, Callback<ChangeToggle&, bool> onChange);
  // Returns the content; its parent is the view, with the ScrollView.
  static UiRect& AddRectView(Object& parent, float contentHeight);
  static TextField& AddInputField(Object& parent);

  Handle<UiRect> baseTran;
  Handle<Object> baseObject;
};

}  // namespace Mirel
