#pragma once

#include <string>
#include <vector>

#include "framework/core/settings/audio_group_settings.h"
#include "framework/core/settings/language.h"
#include "framework/core/settings/path_info.h"
#include "framework/core/settings/text_format.h"

namespace Mirel {

namespace SceneManagement {
BOOST_DEFINE_ENUM_CLASS(TransitionMethod, Default, Tween, None)
}

// The resource "ProjectSettings"; docs/framework.md tells what each setting does.
struct MirelSettingsData {
  void ListFields(Fields& fields);

  // An empty address is never opened or asked. A host includes its scheme, and no "/" at the end.
  std::string android_policy_url;
  std::string ios_policy_url;
  std::string android_terms_url;
  std::string ios_terms_url;
  std::string android_store_host;
  std::string ios_store_host;
  std::string dynamic_link_host;

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  // By StreamGroup.
  std::vector<AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

  bool scene_loader_debug = false;
  float transition_duration = 0.5f;
  std::string first_scene_name = "MainMenu";

  std::vector<Languages::Language> available_languages{Languages::Language::English, Languages::Language::Russian};
  std::vector<Languages::Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text", ""};
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;

  bool static_awake_initialization = true;
  // The screen may turn between landscape and portrait.
  bool free_rotation = false;

  // The record carries these, and nothing reads them.
  Languages::Language audio_standard_lang = Languages::Language::Russian;
  std::string video_player_scene_name = "VideoPlayer";
  SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;
  // With all bits set, there is none.
  int custom_global_assets_version = ~0;
  std::vector<PathInfo> asssetbundle_pathes;
  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  std::string resized_capture_hotkey = "F12";
  bool locking_capture_aspects = false;
};

namespace MirelSettings {

// Loaded on first use, which also sets the start-up switch. Only tests change it.
MirelSettingsData& settings();

// The developer menu's switch that opens every game, for this run.
bool isUnlockedProgress();
void SetUnlockedProgress(bool unlocked);

}  // namespace MirelSettings
}  // namespace Mirel
