/*
 * Polls the connection once a second of game time while switched on, and shows the plug whenever
 * the application is offline.
 */
#include "framework/core/links/no_internet_plug.h"

#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "framework/core/services/delayed_call_handler.h"
#include "framework/core/settings/mirel_settings.h"

namespace Mirel::Utility {
namespace {

constexpr float kSecondsBetweenChecks = 1;

}  // namespace

void NoInternetPlug::OnSwitchedOn() {
  // Leaves before the first Refresh, so the plug keeps the state it had and no polling starts.
  if (forAssetBundlesOnly && !MirelSettings::settings().asset_bundle_storage_enabled) return;
  // Sets the plug straight away, whatever the time of the first repeat.
  Refresh();
  action =
      DelayedCallHandler::InvokeRepeating({*this, &NoInternetPlug::Refresh}, kSecondsBetweenChecks, Clock::Game, false);
}

void NoInternetPlug::Refresh() {
  if (plug) plug->SetOn(!Application::IsOnline());
}

void NoInternetPlug::ListFields(Fields& fields) {
  fields.Optional("plug", plug);
  fields.Optional("forAssetBundlesOnly", forAssetBundlesOnly);
}

Action NoInternetPlug::Command(std::string_view name) {
  if (name == "Refresh") return [this] { Refresh(); };
  return {};
}

}  // namespace Mirel::Utility
