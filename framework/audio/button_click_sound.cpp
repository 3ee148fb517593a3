/*
 * Answers a click with a sound and a vibration; Play is static, so other code can give the same
 * response without the component.
 */
#include "framework/audio/button_click_sound.h"

#include "engine/ui/pressable.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/settings/mirel_settings.h"
#include "framework/outreach/vibration.h"

namespace Mirel {
namespace {

constexpr int kVibrationMilliseconds = 20;

}  // namespace

void ButtonClickSound::Play() {
  // IgnorePause has to precede Start, as a playing request refuses it.
  AudioController::Play({MirelSettings::settings().click_btn_sound}).IgnorePause(true).Start();
  Vibration::Vibrate(kVibrationMilliseconds);
}

void ButtonClickSound::OnCreate() { Pressable::Of(Self()).Clicked.Add(*this, &ButtonClickSound::Play); }

}  // namespace Mirel
