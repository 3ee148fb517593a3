/*
 * Adds the interface's component types to a registry. Pressable goes in beside the controls
 * derived from it, because a plain one can also sit on an object by itself, as a blocker.
 */
#include "engine/ui/register.h"

#include "engine/content/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/opacity.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

void RegisterInterface(Registry& registry) {
  registry.Add<Button>();
  registry.Add<Canvas>();
  registry.Add<Image>();
  registry.Add<Label>();
  registry.Add<Mask>();
  registry.Add<Opacity>();
  registry.Add<Pressable>();
  registry.Add<ScrollView>();
  registry.Add<Slider>();
  registry.Add<Stack>();
  registry.Add<TextField>();
  registry.Add<Toggle>();
  registry.Add<UiRect>();
}
