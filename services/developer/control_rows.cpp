/*
 * Fills rows of the developer window with buttons and switches for the store page, saved data,
 * music, advertisements and notifications. Each Add function makes a row of its own and ties its
 * callbacks to the owner it is given. Switches read their state once, when they are built, and
 * afterwards only pass changes on. StartManager is the common way to a mediator, and it turns
 * exceptions into an empty handle.
 */
#include "services/developer/control_rows.h"

#include "engine/system/preferences.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/controls/canvas_constructor.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/settings/mirel_settings.h"
#include "services/ads/ads_manager.h"
#include "services/developer/test_helper.h"
#include "services/notifications/native_notifications.h"

namespace Mirel::ControlRows {
namespace {

using Ui = CanvasConstructor;

constexpr int kTestPushSeconds = 10;

void AddSwitch(Object& row, std::string label, bool isOn, Callback<bool> onChange) {
  // The callback is added after the toggle has its first value, so building a row does not set it
  // off.
  Ui::AddToggle(row, std::move(label), isOn, {}).Changed.Add(std::move(onChange));
}

void OpenStorePage() {
  const std::string link = ConstSettings::GetApplicationMarketURL();
  // An empty link means there is no page to open, and the button does nothing.
  if (!link.empty()) Application::OpenLink(link);
}

void SwitchTestHelper(bool on) {
  if (on) {
    TestHelper::CheckAgent();
  } else if (TestHelper::agent()) {
    TestHelper::agent()->Destroy();
  }
}

Audio::AudioStreamContainer& Music() { return AudioController::GetGroup(StreamGroup::MUSIC); }

// It quits, because a notification does not show over its own application.
void CallNotification() {
  // The notification has to be scheduled before the application quits; the 10 seconds leave time
  // for it to close.
  NativeNotifications::Builder("Test Title", "Test message").DelaySeconds(kTestPushSeconds).Build();
  Application::Quit();
}

void OpenMediationDebugger(int idIndex) {
  // This starts the mediator with the chosen id, and does not merely look it up. If the start
  // failed, the handle is empty and no debugger opens.
  if (const Handle<ADS::Mediator> manager = StartManager(idIndex)) manager->TryOpenDebugger();
}

}  // namespace

Object& AddUtilities(Object& rows, Tracked& owner) {
  Object& row = Ui::AddHorizontal(rows);
  Ui::AddButton(row, "Rate app", {owner, OpenStorePage});
  AddSwitch(row, "Test Helper", bool(TestHelper::agent()), {owner, SwitchTestHelper});
  AddSwitch(row, "Unlock progress", MirelSettings::isUnlockedProgress(), {owner, MirelSettings::SetUnlockedProgress});
  Ui::AddButton(row, "Clear data", {owner, Preferences::RemoveAll});
  // The caller gets the row back, so it can add more controls to it.
  return row;
}

void AddGameplay(Object& rows, Tracked& owner) {
  Object& row = Ui::AddHorizontal(rows);
  // The switch says enabled while the group stores muted, so the value is turned round both when
  // read and when written.
  AddSwitch(row, "Enable Music", !Music().IsMuted(), {owner, [](bool on) { Music().Mute(!on, false); }});
  AddSwitch(row, "Debug Ads", AdsManager::Service().Settings().debug_mode,
            {owner, [](bool on) { AdsManager::Service().Settings().debug_mode = on; }});
  Ui::AddButton(row, "Test Push", {owner, CallNotification});
}

void AddDebuggers(Object& rows, Tracked& owner) {
  Object& row = Ui::AddHorizontal(rows);
  for (int index = 0; index < std::ssize(AdsManager::Service().Settings().manager_ids); ++index) {
    // The index is captured by value, so each button keeps its own number; a reference would point
    // to a loop variable that is gone by the time of the click.
    Ui::AddButton(row, fmt::format("Open Debugger {}", index), {owner, [index] { OpenMediationDebugger(index); }});
  }
  Ui::AddButton(row, "ValidateAd", {owner, [] { AdsManager::Service().CheckIntegration(); }});
}

Handle<ADS::Mediator> StartManager(int idIndex) {
  try {
    return AdsManager::Service().Start(idIndex, AdsInterop::enabledAds());
  } catch (const std::exception& e) {
    // A failed start ends as a warning in the log, so callers must test the handle before they use
    // it.
    AdsManager::LogWarning(e.what());
    return {};
  }
}

}  // namespace Mirel::ControlRows
