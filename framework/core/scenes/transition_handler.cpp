/*
 * Drives one scene change through its steps, with the subclass filling in the fade and the load.
 * IsValid queues NextFrameInit, which calls PrepareTransition; the subclass then goes through
 * CheckAllOffers to ContinueLoad, which starts LoadAction as a routine. _loadState moves forward
 * along this path and makes repeated calls harmless once a step has begun.
 */
#include "framework/core/scenes/transition_handler.h"

#include "framework/core/scenes/scene_loader.h"
#include "framework/core/scenes/service_fade.h"
#include "framework/core/services/coroutine_handler.h"
#include "framework/core/services/next_frame_call.h"
#include "framework/outreach/ads_interop.h"

namespace Mirel::SceneManagement {

// fade_out_duration copies fade_in_duration, so it must stay declared after it: members are
// initialised in order of declaration.
TransitionHandler::TransitionHandler(std::string scene, float duration)
    : target_scene(std::move(scene)),
      fade_in_duration(duration < 0 ? SceneLoader::transition_duration() : duration),
      fade_out_duration(fade_in_duration) {}

bool TransitionHandler::IsValid() {
  if (target_scene.empty() || target_scene == SceneLoader::none_scene) {
    SceneLoader::LogMessage("Switch to Null scene is impossible!", true);
    return false;
  }
  if (_loadState == LoadState::Loading) {
    SceneLoader::LogMessage("The current transition is considered completed and cannot be reused.", true);
    return false;
  }
  _loadState = LoadState::WaitOfPrepare;
  NextFrameCall::Add({*this, &TransitionHandler::NextFrameInit});
  return true;
}

void TransitionHandler::NextFrameInit() {
  // If IsValid was called twice before the frame came, a second queued call finds Prepare here and
  // does not start the fade again.
  if (_loadState != LoadState::WaitOfPrepare) {
    SceneLoader::LogMessage("The call init the scene transition, was ignored since init already started.");
    return;
  }
  _loadState = LoadState::Prepare;
  PrepareTransition();
}

void TransitionHandler::ScreenObscured() const {
  if (allow_screen_obscured_event) SceneLoader::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  // A copy, because an offer may redirect this transition.
  const std::string destination = target_scene;
  const OfferReply reply = SceneLoader::CheckAllOffers(current_scene, destination);
  if (reply == OfferReply::ShowWithAds) {
    AdsInterop::OnFullscreenAdVisibilityChanged().Add(*this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
  } else {
    ContinueLoad();
  }
  return reply;
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  // The event also reports an advertisement that opens; the load waits for the one that reports it
  // hidden.
  if (adsVisible) return;
  // Without this, the next advertisement to close would call this handler again.
  AdsInterop::OnFullscreenAdVisibilityChanged().Remove(*this, &TransitionHandler::ContinueLoadAfterAdsOfferDone);
  SceneLoader::LogMessage("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  // Marks the load as started and tests the old state in one step, so only the first call gets
  // past.
  if (std::exchange(_loadState, LoadState::Loading) == LoadState::Loading) {
    SceneLoader::LogMessage(
        "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
        "already started.");
    return;
  }
  SceneLoader::LogMessage("Start coroutine of Load scene resources");
  // shared_from_this needs a handler that is already owned by a shared_ptr.
  CoroutineHandler::Start(Load(shared_from_this()), false);
}

// Holds the handler, which the loader lets go of in the routine's last step.
Routine TransitionHandler::Load(std::shared_ptr<TransitionHandler> self) {
  Routine load = self->LoadAction();
  co_await load;
}

void TransitionHandler::Complete() {
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  // The fade is not awaited, so with a positive duration the transition completes while the cover
  // is still lifting.
  ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
  SceneLoader::CompleteTransition();
}

}  // namespace Mirel::SceneManagement
