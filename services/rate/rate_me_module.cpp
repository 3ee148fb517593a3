/*
 * Runs one rating dialog at a time, with its state and counters in a single shared record. Opening
 * subscribes it to the star, rate and close events, and a positive star calls the rate handler by
 * itself after a short delay. An answer grows one counter, opens the store page if it was
 * positive, takes the dialog down and then tells the listeners. The counters decide later whether
 * the dialog may be offered again.
 */
#include "services/rate/rate_me_module.h"

#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/system/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/base/utils.h"
#include "framework/core/services/delayed_call_handler.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/core/settings/const_settings.h"
#include "services/ads/ads_manager.h"
#include "services/rate/close_button.h"
#include "services/rate/rate_button_script.h"
#include "services/rate/star_script.h"

namespace RateMePlugin::RateMeModule {
namespace {

using namespace Mirel;

constexpr int negative_limit = 2;
constexpr int closed_limit = 3;
// Long enough to see the stars light up.
constexpr float kRatingDelay = 1;
constexpr float kRestSeconds = 60;

class Counter {
 public:
  explicit Counter(std::string_view key) : _key(key), _count(Mirel::Utils::StoredInt(key)) {}

  int Count() const { return _count; }
  void Grow() {
    // At the largest int the count stays put, because one more step would overflow.
    if (_count < std::numeric_limits<int>::max()) Preferences::SetInt(_key, ++_count);
    NextFrameCall::SavePrefs();
  }

 private:
  // A view and not a copy, so the key must outlive the counter; the string literals used below do.
  std::string_view _key;
  int _count;
};

struct Dialog : Tracked {
  void Show(bool onScene) {
    // Forgets the star of the last dialog; otherwise a plain closing would count as positive and
    // open the store.
    positive = false;
    StarScript::OnStarClicked().Add(*this, &Dialog::OnStarClicked);
    RateButtonScript::OnRateClicked().Add(*this, &Dialog::OnRateClicked);
    CloseButton::OnClose().Add(*this, &Dialog::OnClosed);
    // The caller's scene brings the dialog with it, so no canvas is spawned here.
    if (onScene) return;
    if (const Template original = Resources::LoadTemplate("RateMeModuleRes/RateMeCanvas")) canvas = Spawn(*original);
    AdsManager::ResetLastInterstitialTime();
  }

  void Hide() {
    StarScript::OnStarClicked().RemoveAll(*this);
    RateButtonScript::OnRateClicked().RemoveAll(*this);
    CloseButton::OnClose().RemoveAll(*this);
    d_rate.Stop();
    playing_sound.Stop();
    if (canvas) canvas->Destroy();
  }

  void OnStarClicked(bool isPositive, float /*x*/) {
    positive = isPositive;
    if (!positive) return;
    // Drops an earlier wait, so that the delay runs from the latest positive star.
    d_rate.Stop();
    // A star given just before its scene was left counts for nothing: the offer that showed it has moved on.
    d_rate = DelayedCallHandler::DelayedCallScaled({*this, &Dialog::OnRateClicked}, kRatingDelay, false);
  }

  void OnRateClicked() { Finish(positive ? positive_val : negative_val); }
  // After a positive star, closing counts as a rating and opens the store too. After a negative
  // star it counts as a closing.
  void OnClosed() { Finish(positive ? positive_val : closed_val); }

  void Finish(Counter& answer) {
    answer.Grow();
    if (positive) RateApplication();
    ShowDialogue(false, false, true);
    // Comes last, when the subscriptions are gone and the rest has begun, so a listener that opens
    // a new dialog does not have it torn down by this call.
    closed.Raise(positive);
  }

  Counter positive_val{"RateMeModule:positive"};
  Counter negative_val{"RateMeModule:negative"};
  Counter closed_val{"RateMeModule:closed"};
  // The last star that was pressed.
  bool positive = false;
  RoutineHandle d_rate;
  Audio::PlayingSound playing_sound;
  // Only for a dialog without a scene of its own.
  Handle<Object> canvas;
  float restsUntil = 0;
  Event<bool> closed;
};

Dialog& State() { return Runtime::State<Dialog>(); }

}  // namespace

bool ShowDialogue(bool show, bool forse, bool load_scene) {
  if (!Application::IsMobile()) return false;
  Dialog& dialog = State();
  // Tested before anything is touched, so a refused show leaves a running dialog alone. After a
  // dialog that ended at 100, a show at 159 is refused and one at 160 goes through.
  if (show && !forse && Frame::Now() < dialog.restsUntil) return false;
  // Also needed before a show: it removes the handlers of an earlier dialog, which would otherwise
  // be subscribed twice.
  dialog.Hide();
  if (show) {
    dialog.Show(load_scene);
  } else {
    dialog.restsUntil = Frame::Now() + kRestSeconds;
  }
  return true;
}

bool IsValidEvaluation() {
  const Dialog& dialog = State();
  return dialog.positive_val.Count() <= 0 && dialog.negative_val.Count() < negative_limit &&
         dialog.closed_val.Count() < closed_limit;
}

Event<bool>& OnCloseDialogue() { return State().closed; }

void SetPositive() { State().positive = true; }

void RateApplication() {
  const std::string link = ConstSettings::GetApplicationMarketURL();
  if (link.size() < 2) return Log::Error("RateMeDialogue: package_name is empty");
  Log::Info("RateMeDialogue: open URL={}", link);
  Application::OpenLink(link);
}

void PlaySound(bool play) {
  if (!play) {
    State().playing_sound.Stop();
  } else if (const SoundRef clip = GetLocalisedAudio()) {
    // The handle is kept so that hiding the dialog can cut the voice off.
    State().playing_sound = AudioController::Play(std::vector{clip}).LikeVoice().Start();
  }
}

}  // namespace RateMePlugin::RateMeModule
