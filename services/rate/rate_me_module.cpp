#include "services/rate/rate_me_module.h"

#include "engine/system/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/services/delayed_call_handler.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/core/settings/const_settings.h"
#include "services/rate/close_button.h"
#include "services/rate/rate_button_script.h"
#include "services/rate/star_script.h"

namespace RateMePlugin::RateMeModule {
namespace {

using namespace Mirel;

constexpr int kNegativeLimit = 2;
constexpr int kClosedLimit = 3;
// Long enough to see the stars light up.
constexpr float kRatingDelay = 1;

class Counter {
 public:
  explicit Counter(std::string_view key) : _key(key), _count(Preferences::GetInt(key)) {}

  int Count() const { return _count; }
  void Grow() {
    if (_count < std::numeric_limits<int>::max()) Preferences::SetInt(_key, ++_count);
    NextFrameCall::SavePrefs();
  }

 private:
  std::string_view _key;
  int _count;
};

struct Dialog : Tracked {
  void Listen() {
    StarScript::OnStarClicked().Add(*this, &Dialog::OnStarClicked);
    RateButtonScript::OnRateClicked().Add(*this, &Dialog::OnRateClicked);
    CloseButton::OnClose().Add(*this, &Dialog::OnClosed);
  }

  void StopListening() {
    StarScript::OnStarClicked().RemoveAll(*this);
    RateButtonScript::OnRateClicked().RemoveAll(*this);
    CloseButton::OnClose().RemoveAll(*this);
    delayedRating.Stop();
  }

  void OnStarClicked(bool isPositive, float /*x*/) {
    positive = isPositive;
    if (!positive) return;
    delayedRating.Stop();
    delayedRating = DelayedCallHandler::DelayedCallScaled({*this, &Dialog::OnRateClicked}, kRatingDelay, true);
  }

  void OnRateClicked() { Finish(positive ? positives : negatives); }
  void OnClosed() { Finish(positive ? positives : closings); }

  void Finish(Counter& answer) {
    answer.Grow();
    if (positive) RateApplication();
    ShowDialogue(false);
    closed.Raise(positive);
  }

  Counter positives{"RateMeModule:positive"};
  Counter negatives{"RateMeModule:negative"};
  Counter closings{"RateMeModule:closed"};
  // The last star that was pressed.
  bool positive = false;
  RoutineHandle delayedRating;
  Audio::PlayingSound voice;
  Event<bool> closed;
};

Dialog& State() { return Runtime::State<Dialog>(); }

}  // namespace

bool ShowDialogue(bool show) {
  if (!Application::IsMobile()) return false;
  State().StopListening();
  if (show) {
    State().positive = false;
    State().Listen();
  } else {
    PlaySound(false);
  }
  return true;
}

bool IsValidEvaluation() {
  const Dialog& dialog = State();
  return dialog.positives.Count() <= 0 && dialog.negatives.Count() < kNegativeLimit &&
         dialog.closings.Count() < kClosedLimit;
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
    State().voice.Stop();
  } else if (const SoundRef clip = GetLocalisedAudio()) {
    State().voice = AudioController::Play(std::vector{clip}).LikeVoice().Start();
  }
}

}  // namespace RateMePlugin::RateMeModule
