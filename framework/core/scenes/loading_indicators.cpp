/*
 * Presents the scene loader's progress in three forms. The base class resets the display and then
 * subscribes; each subclass only draws the value it is given.
 */
#include "framework/core/scenes/loading_indicators.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/scenes/scene_loader.h"

namespace Mirel::SceneManagement {

void LoadProgressDisplay::OnSwitchedOn() {
  Reset();
  SceneLoader::OnLoadProgressChange().Add(*this, &LoadProgressDisplay::Show);
}

void LoadProgressDisplay::OnSwitchedOff() { SceneLoader::OnLoadProgressChange().RemoveAll(*this); }

void LoadingIndicator::Show(float progress) { Self().Get<Image>().SetAmount(progress); }

// 0.256 is shown as "25.6 %".
void LoadingPercent::Show(float progress) { Self().Get<Label>().SetText(fmt::format("{:.1f} %", progress * 100)); }

void LoadingPercent::Reset() { Self().Get<Label>().SetText(""); }

void LoadingProgressRect::Show(float progress) {
  UiRect& bar = Self().Get<UiRect>();
  // Only the upper anchor moves: from a left anchor of 0, a progress of 0.25 spans a quarter of
  // the parent.
  bar.SetAnchors({bar.Anchors().min, {progress, 1}});
}

}  // namespace Mirel::SceneManagement
