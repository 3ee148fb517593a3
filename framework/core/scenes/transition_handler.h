#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/time/routine.h"
#include "framework/core/scenes/scene_offer.h"

namespace Mirel::SceneManagement {

// One scene change, from its acceptance until the screen starts to clear. It is used once.
class TransitionHandler : public Tracked, public std::enable_shared_from_this<TransitionHandler> {
 public:
  // A negative duration means that of the settings.
  TransitionHandler(std::string scene, float duration);

  // The loader's question: if the answer is yes, the first step is queued for the next frame.
  bool IsValid();
  // An offer has completed while this transition runs.
  virtual void CompleteOffer(ISceneOffer& /*sceneOffer*/) {}

  virtual void Complete();

  void ScreenObscured() const;
  // Goes on to the load, at once or when an offer's advertisement has closed.
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueLoad();

  std::string target_scene;
  // In is the cover's way onto the screen, and out its way off it.
  float fade_in_duration;
  float fade_out_duration;
  Color fade_color = kTransparent;
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  bool allow_done_transition = true;

 protected:
  virtual void PrepareTransition() = 0;
  virtual Routine LoadAction() = 0;

 private:
  enum class LoadState { Awake, WaitOfPrepare, Prepare, Loading };

  static Routine Load(std::shared_ptr<TransitionHandler> self);
  void NextFrameInit();
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);

  LoadState _loadState = LoadState::Awake;
};

}  // namespace Mirel::SceneManagement
