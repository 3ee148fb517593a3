#pragma once

#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/base/event.h"

// The rate dialog's answers, their counts, and its text and voice.
namespace RateMePlugin::RateMeModule {

// Starts or stops taking an answer; the first one ends the dialog. With `load_scene` the caller leads to the dialog's
// scene; without, the dialog opens over the running one. False on the desktop, which has no store, and for a show
// without `forse` within a minute of the last dialog.
bool ShowDialogue(bool show, bool forse, bool load_scene);
// It has not had one positive rating, two negative ones or three closings.
bool IsValidEvaluation();
// Raised once for each dialog, with whether the rating was positive.
Event<bool>& OnCloseDialogue();

// For a rate button that counts as a positive star.
void SetPositive();
// Opens this application's store page.
void RateApplication();

std::string GetLocalisedText();
// May be null.
SoundRef GetLocalisedAudio();
void PlaySound(bool play);

}  // namespace RateMePlugin::RateMeModule
