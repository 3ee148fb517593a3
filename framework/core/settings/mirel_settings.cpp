/*
 * Holds the project's settings as one shared record, read from the resources when first asked for,
 * with the defaults of MirelSettingsData if there is none. Reading it also sets the start-up
 * switch, so hooks that run earlier find that switch on. The unlocked-progress flag lives apart
 * and is not part of the record.
 */
#include "framework/core/settings/mirel_settings.h"

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "framework/core/settings/awake_static.h"

namespace Mirel {
namespace {

struct Loaded {
  // Members are initialised before the constructor's body runs, so the switch gets the loaded
  // value. It is copied once: a later change to the settings does not reach it.
  Loaded() { AwakeStatic::SetEnabled(settings.static_awake_initialization); }

  MirelSettingsData settings =
      Resources::LoadRecord<MirelSettingsData>("ProjectSettings").value_or(MirelSettingsData{});
};

struct Overrides {
  bool unlockedProgress = false;
};

}  // namespace

// The strings are the keys of the record and must keep matching existing "ProjectSettings" data,
// whatever the members are called.
void MirelSettingsData::ListFields(Fields& fields) {
  fields.Optional("android_policy_url", android_policy_url);
  fields.Optional("ios_policy_url", ios_policy_url);
  fields.Optional("android_terms_url", android_terms_url);
  fields.Optional("ios_terms_url", ios_terms_url);
  // CheckVersion also needs this host; while it is empty, no version is downloaded.
  fields.Optional("android_store_host", android_store_host);
  fields.Optional("ios_store_host", ios_store_host);
  fields.Optional("dynamic_link_host", dynamic_link_host);
  fields.Optional("click_btn_sound", click_btn_sound);
  fields.Optional("audio_controller_debug", audio_controller_debug);
  fields.Optional("audio_groups", audio_groups);
  fields.Optional("scene_loader_debug", scene_loader_debug);
  fields.Optional("transition_duration", transition_duration);
  fields.Optional("first_scene_name", first_scene_name);
  fields.Optional("available_languages", available_languages);
  fields.Optional("localized_local_storage", localized_local_storage);
  fields.Optional("locale_text_format", locale_text_format);
  fields.Optional("localized_text_path", localized_text_path);
  fields.Optional("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
  fields.Optional("global_bundle_storage_path", global_bundle_storage_path);
  fields.Optional("static_awake_initialization", static_awake_initialization);
  // Read at each OnOrientationChanged, so turning it on later does not bring back listeners
  // refused before.
  fields.Optional("free_rotation", free_rotation);
  fields.Optional("audio_standard_lang", audio_standard_lang);
  fields.Optional("video_player_scene_name", video_player_scene_name);
  fields.Optional("transition_method", transition_method);
  fields.Optional("custom_global_assets_version", custom_global_assets_version);
  fields.Optional("asssetbundle_pathes", asssetbundle_pathes);
  fields.Optional("experimental_logic", experimental_logic);
  fields.Optional("portrait_orientation_only", portrait_orientation_only);
  fields.Optional("resized_capture_hotkey", resized_capture_hotkey);
  fields.Optional("locking_capture_aspects", locking_capture_aspects);
}

namespace MirelSettings {

MirelSettingsData& settings() { return Runtime::State<Loaded>().settings; }

bool isUnlockedProgress() { return Runtime::State<Overrides>().unlockedProgress; }
void SetUnlockedProgress(bool unlocked) { Runtime::State<Overrides>().unlockedProgress = unlocked; }

}  // namespace MirelSettings
}  // namespace Mirel
