/*
 * Keeps the registered offers and asks them, from the highest priority down, whether one wants to
 * step into a transition. Factories wait in `unmade` until the list is first needed; Offers then
 * makes, filters and sorts them. When an offer redirects the transition, the original target is
 * kept in suspendedScene, and CompleteOffer can go on to it later.
 */
#include <algorithm>

#include "engine/runtime.h"
#include "framework/core/base/utils.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/scenes/transition_handler.h"

namespace Mirel {
namespace SceneManagement {
namespace {

struct OfferList {
  std::vector<SceneLoaderBase::OfferFactory> unmade;
  std::vector<std::shared_ptr<ISceneOffer>> offers;
  std::string suspendedScene;
};

OfferList& State() { return Runtime::State<OfferList>(); }

void LogOffer(std::string_view prefix, const ISceneOffer& offer) {
  SceneLoaderBase::LogMessage(fmt::format("{}{}:{}", prefix, Utils::ClassName(typeid(offer)), offer.OfferScene()));
}

}  // namespace

void SceneLoaderBase::RegisterOffer(OfferFactory make) { State().unmade.push_back(std::move(make)); }

std::vector<std::shared_ptr<ISceneOffer>>& SceneLoaderBase::Offers() {
  auto& offers = State().offers;
  if (State().unmade.empty()) return offers;
  // The factories are taken out first, so one that registers a further offer does not disturb this
  // loop; the newcomer is made at the next call.
  for (const OfferFactory& make : std::exchange(State().unmade, {})) {
    Utils::Attempt(fmt::format("{}create offer", kLogTag), [&] {
      if (auto offer = make(); !offer->IsEmpty()) offers.push_back(std::move(offer));
    });
  }
  // Equal priorities stay in the order they were added. CheckAllOffers walks backwards, so among
  // equals it asks the last one first, while FindOffer meets the first one first.
  std::ranges::stable_sort(offers, {}, &ISceneOffer::priority);
  LogMessage(fmt::format("Initialize Scene Offers count: {}", offers.size()));
  return offers;
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene, const std::string& target_scene) {
  // A copy, because an invalid offer is erased from the real list during the loop.
  const auto offers = Offers();
  LogMessage(offers.empty() ? "Check Scene Offers skipped, offers not found"
                            : fmt::format("Check Scene Offers found: {}", offers.size()));
  for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
    // Stays Skipped if the offer is removed or never gets to reply, and the next one is asked.
    OfferReply reply = OfferReply::Skipped;
    Utils::Attempt(fmt::format("{}offer", kLogTag), [&] {
      if ((*offer)->IsValid()) {
        reply = (*offer)->TryShow(current_scene, target_scene);
      } else {
        LogOffer("Check Scene Offers removed invalid: ", **offer);
        std::erase(Offers(), *offer);
      }
    });
    if (reply == OfferReply::Skipped) continue;
    const bool redirected = reply == OfferReply::ShownNoAds;
    // For a change from A to B that is redirected to C, this keeps B.
    State().suspendedScene = redirected ? target_scene : "";
    LogOffer(redirected ? "Scene Offer redirect to " + GetTargetSceneName() + ": " : "Scene Offer Shown with Ads: ",
             **offer);
    return reply;
  }
  State().suspendedScene.clear();
  LogMessage("All Offers are checked and skipped");
  return OfferReply::Skipped;
}

std::string SceneLoaderBase::GetSuspendedSceneName() { return State().suspendedScene; }

}  // namespace SceneManagement

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  // A transition that is still running carries on by itself; without one, a new transition is
  // started to the suspended scene.
  if (const SceneLoader::Transition running = SceneLoader::GetTransitionHandler()) {
    running->CompleteOffer(offer);
    return;
  }
  const std::string destination = SceneLoader::GetSuspendedSceneName();
  SceneLoader::LogMessage("Complete Offer and continue load: " + destination);
  SceneLoader::SwitchToScene(destination);
}

}  // namespace Mirel
