/*
 * Uses the calls made to a scene offer to switch the screen's keep-awake state, and replies
 * Skipped to every TryShow.
 */
#include "framework/core/scenes/sleepless_scene_offer.h"

#include "engine/system/application.h"

namespace Mirel::SceneManagement {

bool SleeplessSceneBaseOffer::IsEmpty() {
  if (!IsNeverSleepScreen()) return ScenesList().empty();
  // Set here once for all scenes; the reply "empty" holds even if ScenesList has entries.
  Application::KeepScreenAwake(true);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  Application::KeepScreenAwake(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  // A reload of the same scene leaves the state alone.
  if (target_scene != current_scene) Application::KeepScreenAwake(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

}  // namespace Mirel::SceneManagement
