/*
 * Builds a small window that compares typed digits with a code and runs a callback on a match.
 * Open fills in the code, the callback and the scene name before Build makes the controls. A wrong
 * code changes nothing, and Cancel loads the named scene instead.
 */
#include "services/developer/access_window.h"

#include "engine/scene/world.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/controls/canvas_constructor.h"
#include "services/ads/ads_manager.h"
#include "services/developer/hidden_information.h"

namespace Mirel {
namespace {

constexpr Rect kPlace{{0.2f, 0.2f}, {0.8f, 0.8f}};
constexpr float kSpacing = 10;

}  // namespace

void AccessWindow::Open(std::string password, Success onMatch, std::string backToSceneName) {
  Object& root = CanvasConstructor::AddObject("AccessWindow", HiddenInformation::CreateCanvas(), {.anchors = kPlace});
  AccessWindow& window = root.Add<AccessWindow>();
  window.targetValue = std::move(password);
  window.OnSuccses = std::move(onMatch);
  window.succsesArg = std::move(backToSceneName);
  window.Build();
}

void AccessWindow::Build() {
  Stack& column = Self().Add<Stack>();
  column.SetDirection(StackDirection::Column);
  column.SetSpacing(kSpacing);

  passwordInput = CanvasConstructor::AddInputField(Self());
  passwordInput->SetDigitsOnly(true);
  passwordInput->SetMasked(true);
  // The code is checked when editing ends as well as by the button, so one entry can be checked
  // twice.
  passwordInput->EditEnded.Add(*this, &AccessWindow::CheckValidPassword);
  CanvasConstructor::AddButton(Self(), "Enter", {*this, [this] { CheckValidPassword(passwordInput->Text()); }});
  CanvasConstructor::AddButton(Self(), "Cancel", {*this, &AccessWindow::LoadFirstScene});
}

void AccessWindow::CheckValidPassword(const std::string& content) {
  if (!OnSuccses || targetValue.empty() || content != targetValue) return;
  DestroyWindow();
  // The callback is emptied before it runs, so a second check of the same entry stops at the first
  // test.
  std::exchange(OnSuccses, {})(succsesArg);
}

// The parent is the canvas that Open made, so nothing of the window is left behind.
void AccessWindow::DestroyWindow() { Self().Parent()->Destroy(); }

void AccessWindow::LoadFirstScene() {
  AdsManager::ResetLastInterstitialTime();
  World::Load(succsesArg);
}

}  // namespace Mirel
