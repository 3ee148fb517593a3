/*
 * Registers the framework's components, the ones that do not belong to this game alone. Where
 * app/linker.h derives a class from a framework one, the derived class is registered and the base
 * is not, so content gets the game's variant while code goes on using the base. The list is in
 * alphabetical order of the full names, which keeps each namespace together.
 */
#include "app/components.h"
#include "app/linker.h"
#include "framework/audio/audio_toggle.h"
#include "framework/audio/button_click_sound.h"
#include "framework/core/animation/endless_rotation.h"
#include "framework/core/base/destroy_with_delay.h"
#include "framework/core/base/obsoleted_prefab_component.h"
#include "framework/core/controls/quality_settings_menu.h"
#include "framework/core/links/external_link_component.h"
#include "framework/core/links/no_internet_plug.h"
#include "framework/core/links/open_policy_url.h"
#include "framework/core/links/open_url.h"
#include "framework/core/pause/pause_buttons.h"
#include "framework/core/scenes/go_to_scene_button.h"
#include "framework/core/scenes/loading_indicators.h"
#include "framework/core/scenes/switch_back_to_scene.h"
#include "framework/core/screen/safe_area_alignment.h"
#include "framework/core/screen/safe_area_container.h"
#include "framework/core/store/update_app_button.h"
#include "framework/core/views/ordered_game_object.h"
#include "framework/localization/lang_button.h"
#include "framework/localization/lang_toggle.h"

void RegisterFramework(Registry& registry) {
  registry.Add<Mirel::Audio::AudioToggle>();
  registry.Add<Mirel::ButtonClickSound>();
  registry.Add<Mirel::DestroyWithDelay>();
  registry.Add<Mirel::EndlessRotation>();
  registry.Add<Mirel::ExternalLinkComponent>();
  // The Linker types begin here. To change one of these for the game, change its class in
  // app/linker.h and leave this line alone. Registering the Mirel base in its place would pass
  // over whatever the derived class adds.
  registry.Add<Mirel::Linker::Alignment>();
  registry.Add<Mirel::Linker::CanvasBlocker>();
  registry.Add<Mirel::Linker::DialoguePanel>();
  // LanguageTextKey goes through the Linker, while LanguageText below is registered straight from
  // Localization. Only the first can be changed in app/linker.h.
  registry.Add<Mirel::Linker::LanguageTextKey>();
  registry.Add<Mirel::Linker::PausePanel>();
  registry.Add<Mirel::Linker::PointerClickHandler>();
  registry.Add<Mirel::Linker::QuitMenu>();
  registry.Add<Mirel::Linker::ServiceFade>();
  registry.Add<Mirel::Linker::ServiceMessage>();
  registry.Add<Mirel::Linker::SettingsPanel>();
  registry.Add<Mirel::Linker::SlidingPanel>();
  registry.Add<Mirel::Linker::SmartAspectRatio>();
  registry.Add<Mirel::Linker::WarningPanel>();
  registry.Add<Mirel::Localization::LangButton>();
  registry.Add<Mirel::Localization::LangToggle>();
  registry.Add<Mirel::Localization::LanguageText>();
  // Still registered, so content that names it goes on finding it.
  registry.Add<Mirel::ObsoletedPrefabComponent>();
  registry.Add<Mirel::OpenPolicyURL>();
  registry.Add<Mirel::OpenURL>();
  registry.Add<Mirel::OrderedGameObject>();
  // PauseButton and PauseToggleButton share the header pause_buttons.h, as the three Loading types
  // below share loading_indicators.h.
  registry.Add<Mirel::PauseButton>();
  registry.Add<Mirel::PauseToggleButton>();
  registry.Add<Mirel::QualitySettingsMenu>();
  registry.Add<Mirel::SceneManagement::GoToSceneButton>();
  registry.Add<Mirel::SceneManagement::LoadingIndicator>();
  registry.Add<Mirel::SceneManagement::LoadingPercent>();
  registry.Add<Mirel::SceneManagement::LoadingProgressRect>();
  registry.Add<Mirel::SceneManagement::SwitchBackToScene>();
  registry.Add<Mirel::UpdateAppButton>();
  registry.Add<Mirel::Utility::NoInternetPlug>();
  registry.Add<Mirel::Utility::SafeAreaAlignment>();
  registry.Add<Mirel::Utility::SafeAreaContainer>();
}
