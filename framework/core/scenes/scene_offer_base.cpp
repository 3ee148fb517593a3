/*
 * Decides whether an offer with its own scene may interrupt a transition. TryShow makes the
 * checks, calls OnShow and then redirects the transition; OnComplete starts the interval and hands
 * control back through CompleteOffer.
 */
#include "framework/core/scenes/scene_offer_base.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "framework/core/base/development_build.h"
#include "framework/core/base/utils.h"
#include "framework/core/scenes/scene_loader.h"

namespace Mirel::SceneManagement {

bool SceneOfferBase::IsEmpty() { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (target_scene == OfferScene()) {
    Log::Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
               OfferScene());
    return OfferReply::Skipped;
  }
  if (current_scene == target_scene && !allowOnSameScene) return OfferReply::Skipped;
  // Completed at 100 with an interval of 65, it is due after 165. The initial lowest float lets
  // the first show pass.
  const bool due = Frame::Now() > last_show_time + Interval(current_scene);
  if (!due || !CanBeShown(current_scene)) return OfferReply::Skipped;
  const OfferReply reply = OnShow(current_scene);
  // Set after OnShow, so that target_scene() still names the original destination there.
  SceneLoader::SetTargetScene(OfferScene());
  return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  return Application::IsOnline() && ScenesList().contains(current_scene);
}

void SceneOfferBase::OnComplete() {
  // Stamped before CompleteOffer, so that a transition started there already finds the new
  // interval running.
  last_show_time = Frame::Now();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

std::string SceneOfferBase::target_scene() { return SceneLoader::GetTargetSceneName(); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) const {
  // The build is checked last, because a miss there can log an error.
  return scene_name.empty() || scene_name == SceneLoader::none_scene || !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) const {
  if (Content::FindScene(scene_name)) return true;
  if (kDevelopmentBuild) {
    Log::Error("{}: scene {} in build not found and offer logic is disabled.", Utils::ClassName(typeid(*this)),
               OfferScene());
  }
  return false;
}

}  // namespace Mirel::SceneManagement
