#pragma once

#include "framework/core/controls/pointer_click_handler.h"
#include "framework/core/keys/quit_menu.h"
#include "framework/core/panels/canvas_blocker.h"
#include "framework/core/panels/service_message.h"
#include "framework/core/panels/settings_panel.h"
#include "framework/core/panels/warning_panel.h"
#include "framework/core/pause/pause_panel.h"
#include "framework/core/scenes/service_fade.h"
#include "framework/core/screen/alignment.h"
#include "framework/core/screen/smart_aspect_ratio.h"
#include "framework/localization/localized_label.h"
#include "framework/localization/sliding_panel.h"

// What the game's content gets when it names one of these components. Code refers to the bases, so the game can change
// a component here without touching the framework or a scene.
namespace Mirel::Linker {

class Alignment : public Mirel::Alignment {};
class CanvasBlocker : public Mirel::CanvasBlocker {};
class DialoguePanel : public Mirel::DialoguePanel {};
class LanguageTextKey : public Localization::LanguageTextKey {};
class PausePanel : public Mirel::PausePanel {};
class PointerClickHandler : public Mirel::PointerClickHandler {};
class QuitMenu : public Mirel::QuitMenu {};
class ServiceFade : public Mirel::ServiceFade {};
class ServiceMessage : public Mirel::ServiceMessage {};
class SettingsPanel : public Mirel::SettingsPanel {};
class SlidingPanel : public Localization::SlidingPanel {};
class SmartAspectRatio : public Mirel::SmartAspectRatio {};
class WarningPanel : public Mirel::WarningPanel {};

}  // namespace Mirel::Linker
