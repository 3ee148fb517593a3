/*
 * Runs an advertisement made from a UI template: it fills in the texts, passes clicks on as events
 * and lets a pretended video advance with real time. It does not close itself: Dismissed merely
 * asks, and the owner answers with Remove. The age counts from creation, so PlayVideo belongs
 * right after it.
 */
#include "services/outside/local_ad.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/text_cut.h"

namespace Mirel::ADS {
namespace {

// In characters, for the headline and the text alike.
constexpr std::size_t kLongestText = 100;

}  // namespace

void LocalAd::OnCreate() {
  _poster->Clicked.Add(*this, [this] { Clicked.Raise(); });
  if (_close) _close->Clicked.Add(*this, [this] { Dismissed.Raise(); });
}

void LocalAd::OnUpdate() {
  _age += Frame::Delta(Clock::Real);
  if (_onCompleted) {
    // With 5 seconds, an age of 2 fills 0.4 of the bar.
    _progress->SetAmount(_age / _videoSeconds);
    // The callback is emptied before it runs, so it is called once, and the bar stops being
    // updated.
    if (_age >= _videoSeconds) std::exchange(_onCompleted, {})();
  }
  // A child who does not find the button is not kept from the game.
  if (_closesAfter > 0 && _age >= _closesAfter) Dismissed.Raise();
}

void LocalAd::Advertise(const HouseAdContent& content) {
  if (!content.headline.empty()) _headline->SetText(FirstCharacters(content.headline, kLongestText));
  if (!content.adText.empty()) _text->SetText(FirstCharacters(content.adText, kLongestText));
}

// Needs a template with `progress`, whose handle is used unchecked here and in OnUpdate.
void LocalAd::PlayVideo(Callback<> onCompleted) {
  _onCompleted = std::move(onCompleted);
  _progress->Self().Parent()->SetOn(true);
}

void LocalAd::Remove() {
  Self().SetOn(false);
  Self().Destroy();
}

void LocalAd::ListFields(Fields& fields) {
  fields.Required("headline", _headline);
  fields.Required("text", _text);
  fields.Required("poster", _poster);
  fields.Optional("close", _close);
  fields.Optional("closesAfter", _closesAfter);
  fields.Optional("progress", _progress);
  fields.Optional("videoSeconds", _videoSeconds);
  // OnUpdate divides by it.
  fields.Check(_videoSeconds > 0, "videoSeconds must be above 0");
}

}  // namespace Mirel::ADS
