/*
 * Plays an advertising manager locally, with one banner and at most one full-screen card. Show
 * goes through Present, which either builds the advertisement from its template or queues a
 * ShowFailed. A card pauses the game until it is dismissed; CloseCard then undoes the pause,
 * reports Closed and announces the next load. Loads and failures to show are reported through
 * NextFrameCall, so that callers can subscribe first, while Shown, Clicked, Completed and Closed
 * are raised directly.
 */
#include "services/outside/local_mediator.h"

#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/runtime.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/services/next_frame_call.h"
#include "services/outside/call_journal.h"
#include "services/outside/local_ad.h"
#include "services/outside/local_mediation.h"

namespace Mirel::ADS {
namespace {

constexpr std::string_view kBannerResource = "Mediation/Banner";

// Lives in the runtime's state, so the template loaded at its first use stays held there.
struct PreparedBanner {
  Template original = Resources::LoadTemplate(kBannerResource);
};

template <class... Args>
void Record(std::string_view call, const Args&... arguments) {
  CallJournal::Record(LocalMediator::kService, call, nlohmann::ordered_json::array({arguments...}));
}

}  // namespace

// The load news waits for the next frame, as nobody can have subscribed while the manager is still
// being built.
LocalMediator::LocalMediator(LocalMediation& service, AdTypeFlags enabledKinds) : _service(service) {
  for (const AdKind kind : EnumValues<AdKind>()) {
    _enabled[kind] = HasAll(enabledKinds, FlagOf(kind));
    AnnounceLoad(kind);
  }
}

void LocalMediator::PrepareBanner() { Runtime::State<PreparedBanner>(); }

void LocalMediator::SwitchKind(AdKind kind, bool on) {
  Record("switch_kind", EnumName(kind), on);
  _enabled[kind] = on;
  if (kind == AdKind::Banner && !on) HideBanner();
  AnnounceLoad(kind);
}

// A banner needs only to be switched on. The other kinds also wait until no card is open, and an
// interstitial until the interval has passed as well; a rewarded video skips that wait because the
// player asks for it.
bool LocalMediator::IsReady(AdKind kind) const {
  if (!_enabled.at(kind)) return false;
  if (kind == AdKind::Banner) return true;
  return !_card && (kind == AdKind::Rewarded || _service.HasIntervalPassed());
}

void LocalMediator::Show(AdKind kind) {
  Record("show", EnumName(kind));
  if (kind == AdKind::Banner) {
    ShowBanner();
  } else {
    ShowCard(kind);
  }
}

Handle<LocalAd> LocalMediator::Present(AdKind kind, std::string_view resource) {
  // Both a kind that is not ready and a template that cannot be loaded end in the same failure.
  const Template original = IsReady(kind) ? Resources::LoadTemplate(resource) : nullptr;
  if (!original) {
    NextFrameCall::Add({*this, [this, kind] { NewsOf(kind).ShowFailed.Raise("Not ready"); }});
    return {};
  }
  LocalAd& ad = ServiceContainer::InstantiateUI(*original, false).Get<LocalAd>();
  ad.Advertise(_houseAd);
  ad.Clicked.Add(*this, [this, kind] { NewsOf(kind).Clicked.Raise(); });
  // Remembered for LastNetwork: after a banner (1) and a rewarded video (4) the flags are 5.
  _served = _served | FlagOf(kind);
  return ad;
}

void LocalMediator::ShowBanner() {
  // Showing a banner that is already up changes nothing and raises no news.
  if (_banner) return;
  _banner = Present(AdKind::Banner, kBannerResource);
  if (!_banner) return;
  PlaceBanner();
  NewsOf(AdKind::Banner).Shown.Raise();
}

void LocalMediator::HideBanner() {
  if (!_banner) return;
  Record("hide_banner");
  // The handle is emptied before Closed is raised, so a listener may show a new banner at once.
  std::exchange(_banner, {})->Remove();
  NewsOf(AdKind::Banner).Closed.Raise();
}

void LocalMediator::MoveBanner(BannerPosition position) {
  Record("move_banner", EnumName(position));
  // Undefined keeps the present place.
  if (position != BannerPosition::Undefined) _position = position;
  if (_banner) PlaceBanner();
}

// Anchor and pivot are the same point, which lays the banner's corner on that of its parent:
// BottomRight gives (1, 0), TopCenter (0.5, 1).
void LocalMediator::PlaceBanner() {
  const Vec2 corner(ShareAcross(_position), IsAtBottom(_position) ? 0 : 1);
  UiRect& rect = _banner->Self().Get<UiRect>();
  rect.SetAnchor(corner);
  rect.SetPivot(corner);
}

void LocalMediator::ShowCard(AdKind kind) {
  const Handle<LocalAd> card = Present(kind, "Mediation/Card");
  if (!card) return;
  // Set before any news goes out, so that IsReady already refuses a second card to a listener of
  // Shown.
  _card = card;
  SuspendGame();
  if (kind == AdKind::Rewarded) card->PlayVideo({*this, [this] { NewsOf(AdKind::Rewarded).Completed.Raise(); }});
  card->Dismissed.Add(*this, [this, kind] { CloseCard(kind); });
  NewsOf(kind).Shown.Raise();
}

// The order matters to listeners of Closed: by then the card's handle is empty, the game runs
// again and the interval has restarted. They can therefore show a rewarded video straight away,
// but not another interstitial until the interval is over.
void LocalMediator::CloseCard(AdKind kind) {
  std::exchange(_card, {})->Remove();
  ResumeGame();
  if (kind == AdKind::Interstitial) _service.RestartInterstitialInterval();
  NewsOf(kind).Closed.Raise();
  AnnounceLoad(kind);
}

// A device suspends the game under a full-screen advertisement. Otherwise a game that was left would play to its end.
void LocalMediator::SuspendGame() {
  // A pause that was there before the card is not ours to end: nothing is stored, so ResumeGame
  // does nothing.
  if (PauseManager::IsPaused()) return;
  // Read before the pause, which may change it.
  _timeScaleBefore = Frame::TimeScale();
  PauseManager::SetPause(true);
}

void LocalMediator::ResumeGame() {
  // The exchange makes a second call harmless. The scale is set after the pause has ended, so a
  // game that ran at 1.5 goes on at 1.5.
  if (const std::optional<float> scale = std::exchange(_timeScaleBefore, std::nullopt)) {
    PauseManager::SetPause(false);
    Frame::SetTimeScale(*scale);
  }
}

void LocalMediator::AnnounceLoad(AdKind kind) {
  const auto announce = [this, kind] {
    // Looked up when the call runs, not when it is queued: switching a kind on and off within a
    // frame reports LoadFailed twice.
    if (_enabled.at(kind)) {
      NewsOf(kind).Loaded.Raise();
    } else {
      NewsOf(kind).LoadFailed.Raise("Switched off");
    }
  };
  NextFrameCall::Add({*this, announce});
}

std::string LocalMediator::LastNetwork(AdKind kind) const { return HasAll(_served, FlagOf(kind)) ? "Local" : ""; }

bool LocalMediator::ShowsTestAds() const { return _service.Settings().test_ad_mode; }

void LocalMediator::AllowAdsOnReturn(bool allow) { Record("allow_ads_on_return", allow); }

void LocalMediator::SetHouseAd(const HouseAdContent& content) {
  Record("set_house_ad", content.headline, content.adText, content.destinationURL, content.imageURL, content.iconURL);
  _houseAd = content;
  // A banner on screen takes the new texts at once; an open card keeps those it was made with.
  if (_banner) _banner->Advertise(content);
}

void LocalMediator::TryOpenDebugger() { Record("TryOpenDebugger"); }

}  // namespace Mirel::ADS
