/*
 * Learns from the store page whether there is a newer version and prompts for the update;
 * StaticAwake starts this on Android. CheckVersion downloads the page when a check is due, and
 * otherwise prompts from what is stored. The page's text is narrowed down to a version, and the
 * result lands in two preferences: the newer version and the date it was first seen.
 * IsAvailableUpdateApp answers from the stored version, so the prompt needs no connection.
 */
#include "framework/core/store/check_version_module.h"

#include "engine/system/download.h"
#include "engine/system/preferences.h"
#include "framework/core/base/utils.h"
#include "framework/core/panels/warning_panel.h"
#include "framework/core/services/coroutine_handler.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/core/settings/awake_static.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/settings/mirel_settings.h"

namespace Mirel::CheckVersionModule {
namespace {

constexpr std::string_view dataLastCheckVersionPref = "dateVersLastCheck";
constexpr std::string_view firstRequereUpdatePref = "dateFirstRequereUpdate";
constexpr std::string_view requereUpdateVersionPref = "requereVersionUpdateStr";

constexpr int kDaysBetweenChecks = 1;
constexpr int kDaysUntilForced = 14;
constexpr std::string_view kMarker = ">Current Version<";
constexpr std::size_t kExcerptLength = 120;
constexpr std::string_view kFailed = "Check version on market failed! Error:";

// Also the owner of the callback that StaticAwake queues, since CheckVersion is a free function.
struct Checker : Tracked {
  Event<const std::string&> versionChecked;
};

// Two to four numbers. They compare as versions do: 1.2 is older than 1.2.0.
using Version = std::vector<int>;

std::optional<Version> ParseVersion(std::string_view text) {
  // What follows a + names the build of a release, such as the game's own +git<date>.<time>.<commit>: it compares
  // alike.
  text = text.substr(0, text.find('+'));
  // "1.4.2+git5" gives {1, 4, 2}; "7" has too few numbers and gives nothing.
  Version version;
  for (const std::string& part : Text::Split(text, '.')) {
    const std::optional<int> number = Text::ParseInt(part);
    if (!number || *number < 0) return std::nullopt;
    version.push_back(*number);
  }
  return version.size() >= 2 && version.size() <= 4 ? std::optional(version) : std::nullopt;
}

// An empty optional is less than any value, so an application version that cannot be parsed counts
// as older.
bool IsNewer(const Version& version) { return ParseVersion(Application::Version()) < version; }

void ForgetUpdate() {
  Preferences::Remove(firstRequereUpdatePref);
  Preferences::Remove(requereUpdateVersionPref);
}

void ShowCheckResult() {
  if (!IsAvailableUpdateApp()) return;
  WarningPanel& prompt = WarningPanel::ShowUpdateApplication();
  // Once kDaysUntilForced days have passed since the update was first seen, cancelling quits the
  // application.
  if (Utils::HasTimePassed(firstRequereUpdatePref, kDaysUntilForced, false)) {
    prompt.OnCancel({prompt, &Application::Quit}, false);
  } else {
    prompt.OnCancel({}, true).OnFadeClick({}, true);
  }
}

void CompareVersion(const std::string& loadedVersion) {
  const std::optional<Version> version = ParseVersion(loadedVersion);
  if (!version) throw std::runtime_error("the store's version is not a dotted number");
  if (IsNewer(*version)) {
    Preferences::SetText(requereUpdateVersionPref, loadedVersion);
    // Kept if it is already there, so a still newer version does not restart the countdown to the
    // forced update.
    if (!Preferences::Has(firstRequereUpdatePref)) Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
    Log::Warning("Version in market: '{}' need update.", loadedVersion);
  } else {
    ForgetUpdate();
    Log::Info("Version in market: '{}' no update required.", loadedVersion);
  }
  // Raised after the preferences are written, so a listener that calls IsAvailableUpdateApp gets
  // the new answer.
  OnVersionChecked().Raise(loadedVersion);
}

// `rest` starts with the version, which a tag ends.
void TakeVersion(std::string_view rest) {
  const std::size_t length = rest.find('<');
  if (length == std::string_view::npos) return;
  // "1.25" and "1.2.3" have a fitting length; "1.2" and "1.2.34" are passed over, and what is
  // stored stays.
  if (length != 4 && length != 5) {
    Log::Warning("{} wrong version size {} chars.", kFailed, length);
    return;
  }
  CompareVersion(std::string(rest.substr(0, length)));
  ShowCheckResult();
}

// False if the page names no version. A damaged page throws, so that what is stored stays as it is.
bool ParsePage(std::string_view page) {
  const std::size_t marker = page.find(kMarker);
  if (marker == std::string_view::npos || marker == 0) return false;
  const std::string_view excerpt = page.substr(marker + kMarker.size(), kExcerptLength);
  if (excerpt.size() < kExcerptLength) throw std::runtime_error("the store page is cut off");
  Log::Info("{}", excerpt);
  // In "/div><span>1.2.3</span>" the first > is followed by <, the second by a digit, and the
  // version is read from there.
  for (std::size_t tag = excerpt.find('>'); tag != std::string_view::npos; tag = excerpt.find('>', tag + 2)) {
    const std::string_view rest = excerpt.substr(tag + 1);
    if (rest.empty()) throw std::runtime_error("the store page's version is out of reach");
    if (rest.front() < '0' || rest.front() > '9') continue;
    TakeVersion(rest);
    // True even if TakeVersion refused the text, so the caller does not forget a stored update.
    return true;
  }
  Log::Warning("{} not found version", kFailed);
  return false;
}

Routine DownloadStoreVersion(std::string url) {
  const Download page(url, {{"User-Agent", ConstSettings::kStoreUserAgent}});
  while (!page.IsDone()) co_await Wait::NextFrame();
  if (!page.Error().empty()) {
    Log::Warning("{}{}", kFailed, page.Error());
    ForgetUpdate();
    co_return;
  }
  // Written before the page is parsed, so a page that makes ParsePage throw still counts as a
  // check, while a failed download does not.
  Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
  if (!ParsePage(page.Body())) ForgetUpdate();
}

}  // namespace

void StaticAwake() {
  // Throws when the switch is off, which leaves the hook before anything is queued.
  AwakeStatic::Done();
  if (Application::RunsOn() == Platform::Android) NextFrameCall::Add({Runtime::State<Checker>(), &CheckVersion});
}

void CheckVersion() {
  const std::string& host = MirelSettings::settings().android_store_host;
  if (host.empty() || !Application::IsOnline() ||
      !Utils::HasTimePassed(dataLastCheckVersionPref, kDaysBetweenChecks, true)) {
    ShowCheckResult();
    return;
  }
  // kMarker is English text, so the page is asked for in English.
  const std::string url = fmt::format("{}/store/apps/details?id={}&hl=en", host, ConstSettings::GetApplicationAlias());
  CoroutineHandler::Start(DownloadStoreVersion(url), false);
}

bool IsAvailableUpdateApp() {
  const std::string stored = Preferences::GetText(requereUpdateVersionPref);
  if (stored.empty()) return false;
  // Once the application itself has been updated, the stored version is no longer newer, so the
  // prompt stops without a new check.
  if (const std::optional<Version> version = ParseVersion(stored)) return IsNewer(*version);
  Log::Warning("The preference \"{}\" is not a version", requereUpdateVersionPref);
  ForgetUpdate();
  return false;
}

Event<const std::string&>& OnVersionChecked() { return Runtime::State<Checker>().versionChecked; }

}  // namespace Mirel::CheckVersionModule
