/*
 * Builds interface pieces in code. AddObject makes each child with its UiRect, and the other
 * builders add an image, a label or a control to it; AddPlate and AddCaption give buttons, toggles
 * and input fields their coloured ground and their text. A result can be passed on as the parent
 * of the next piece, since a component is accepted where an Object is wanted.
 */
#include "framework/core/controls/canvas_constructor.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace Mirel {
namespace {

constexpr float kSpacing = 7;
constexpr float kPadding = 3;
constexpr Color kButtonColor = Color::FromBytes(255, 255, 255, 175);
constexpr Color kGrey{0.8f, 0.8f, 0.8f, 1};
constexpr Color kOnColor = Color::FromBytes(150, 220, 160);
constexpr Color kOffColor = Color::FromBytes(215, 160, 160);
constexpr Rect kLeftHalf{{0, 0}, {0.5f, 1}};
constexpr Rect kRightHalf{{0.5f, 0}, {1, 1}};

UiRect& AddStack(std::string name, Object& parent, StackDirection direction) {
  UiRect& rect = CanvasConstructor::AddObject(std::move(name), parent);
  Stack& stack = rect.Self().Add<Stack>();
  stack.SetDirection(direction);
  stack.SetSpacing(kSpacing);
  stack.SetPadding(kPadding);
  return rect;
}

// Returns the object and not the image, so that callers can add the control to the same rectangle.
Object& AddPlate(std::string name, Object& parent, Color color) {
  return CanvasConstructor::AddImage(CanvasConstructor::AddObject(std::move(name), parent), color);
}

// The default placement stretches the text over its whole parent.
Label& AddCaption(Object& parent, std::string text) {
  Label& label = CanvasConstructor::AddText(parent, {});
  label.SetText(std::move(text));
  return label;
}

}  // namespace

// Moves the flag by its anchors, so that it keeps to its half at any size of the toggle, and
// recolours it before the listeners hear of the change.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
  background->Self().Get<UiRect>().SetAnchors(isOn ? kLeftHalf : kRightHalf);
  background->SetTint(isOn ? kOnColor : kOffColor);
  OnChangeEvent.Raise(*this, isOn);
}

// baseObject is read from baseTran, so baseTran must stay declared first: members are initialized
// in the order of their declaration.
CanvasConstructor::CanvasConstructor(std::string nameObj, Object& canvas)
    : baseTran(AddObject(std::move(nameObj), canvas)), baseObject(baseTran->Self()) {}

// The canvas object is created without a parent. AddObject needs one, so a canvas comes before any
// window.
Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, CanvasSpace space) {
  Canvas& canvas = World::Create(std::move(nameObj)).Add<Canvas>();
  canvas.SetSpace(space);
  return canvas;
}

UiRect& CanvasConstructor::AddObject(std::string name, Object& parent) {
  return AddObject(std::move(name), parent, {});
}

UiRect& CanvasConstructor::AddObject(std::string name, Object& parent, const Placement& placement) {
  UiRect& rect = World::Create(std::move(name), parent).Add<UiRect>();
  rect.SetAnchors(placement.anchors);
  rect.SetPivot(placement.pivot);
  rect.SetSize(placement.size);
  rect.Self().SetLocalPosition(placement.position);
  return rect;
}

Image& CanvasConstructor::AddImage(Object& object, Color color) {
  Image& image = object.Add<Image>();
  image.SetTint(color);
  return image;
}

UiRect& CanvasConstructor::AddHorizontal(Object& parent) { return AddStack("Horizontal", parent, StackDirection::Row); }

UiRect& CanvasConstructor::AddVertical(Object& parent) { return AddStack("Vertical", parent, StackDirection::Column); }

Label& CanvasConstructor::AddText(Object& parent, const Placement& placement) {
  Label& label = AddObject("Text", parent, placement).Self().Add<Label>();
  label.SetBestFit(true);
  label.SetTint(kBlack);
  return label;
}

// With a size of 0 across, the width follows the anchors alone.
Label& CanvasConstructor::AddText(Object& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
  return AddText(parent, {.anchors = {anchorMin, anchorMax}, .size = {0, height}});
}

Button& CanvasConstructor::AddButton(Object& parent, std::string label, Callback<> onClick) {
  Button& button = AddPlate("Button", parent, kButtonColor).Add<Button>();
  AddCaption(button, std::move(label));
  button.Clicked.Add(std::move(onClick));
  return button;
}

Toggle& CanvasConstructor::AddToggle(Object& parent, std::string label, bool isOn,
                                     Callback<ChangeToggle&, bool> onChange) {
  Toggle& toggle = AddPlate("Toggle", parent, kGrey).Add<Toggle>();
  ChangeToggle& change = toggle.Self().Add<ChangeToggle>();
  // OnChange reaches the flag through background, so that must be filled in before the call below.
  change.toggle = toggle;
  change.background = AddImage(AddObject("Flag", toggle), kWhite);
  change.label = AddCaption(toggle, std::move(label));
  // The state is set before OnChange listens. The direct call then paints the flag even if isOn is
  // the state the toggle already had. onChange joins last, because that call raises OnChangeEvent
  // too and would report the first state.
  toggle.SetOn(isOn);
  toggle.Changed.Add(change, &ChangeToggle::OnChange);
  change.OnChange(isOn);
  change.OnChangeEvent.Add(std::move(onChange));
  return toggle;
}

UiRect& CanvasConstructor::AddRectView(Object& parent, float contentHeight) {
  const Vec2 top = ShareOf(Align::Top);
  Object& view = AddObject("RectView", parent, {.pivot = top});
  AddImage(view, kGrey.WithAlpha(0.3f));
  view.Add<Mask>();
  // Both anchors lie at y = 1, so the content's height is contentHeight alone, while its width
  // follows the view. The pivot at the top keeps that edge in place when the height changes.
  UiRect& content = AddObject("Content", view, {.anchors = {{0, 1}, {1, 1}}, .size = {0, contentHeight}, .pivot = top});
  view.Add<ScrollView>().SetContent(content);
  return content;
}

TextField& CanvasConstructor::AddInputField(Object& parent) {
  TextField& field = AddPlate("InputField", parent, kWhite).Add<TextField>();
  field.SetLabel(AddCaption(field, ""));
  return field;
}

}  // namespace Mirel
