/*
 * Decides whether a scene change may pass through the rating dialog, and completes the offer when
 * the dialog closes. The base class joins the general offer conditions, the module's answer limits
 * and two hooks; the derived class uses one hook to add the pop-up counts and to spare the
 * kitchens.
 */
#include "services/rate/rate_me_offer.h"

#include <algorithm>

#include "framework/core/base/utils.h"
#include "framework/core/scenes/scenes.h"
#include "services/rate/rate_me_module.h"

namespace RateMePlugin {
namespace {

using enum Mirel::Scenes;

constexpr int kAskingCounts[] = {4, 8};
constexpr Mirel::Scenes rate_me_after_end[] = {BeachFeeding, BeachFind,     BeachSorter,   CafeFeeding,  CafeFind,
                                               CafeSorter,   CircusFeeding, CircusFind,    CircusSorter, FairFeeding,
                                               FairFind,     FairSorter,    ForestFeeding, ForestFind,   ForestSorter};
// An order on its way to a kitchen lies in the scene buffer, and would not outlast a scene in between.
constexpr Mirel::Scenes kKitchens[] = {CafeCooking, CircusCooking, FairCooking};

}  // namespace

bool RataMeBaseOffer::IsEmpty() { return !Application::IsMobile() || SceneOfferBase::IsEmpty(); }

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  return SceneOfferBase::CanBeShown(current_scene) && RateMeModule::IsValidEvaluation() &&
         IsCanBeShown(current_scene) && ExtraConditions(current_scene, target_scene());
}

Mirel::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  // Subscribed for this one dialog only. The handler removes it again, or a second showing would
  // complete the offer twice.
  RateMeModule::OnCloseDialogue().Add(*this, &RataMeBaseOffer::OnCloseDialog);
  // Forced, so the rest after an earlier dialog does not refuse it.
  RateMeModule::ShowDialogue(true, true, true);
  OnShowDialog(current_scene, target_scene());
  return Mirel::OfferReply::ShownNoAds;
}

void RataMeBaseOffer::OnCloseDialog(bool) {
  RateMeModule::OnCloseDialogue().RemoveAll(*this);
  OnComplete();
}

std::set<std::string> RateMeOffer::ScenesList() const {
  std::set<std::string> names;
  for (const Mirel::Scenes scene : rate_me_after_end) Mirel::Utils::Add(names, scene);
  return names;
}

std::string RateMeOffer::OfferScene() const { return EnumName(RateMeScene); }

bool RateMeOffer::ExtraConditions(const std::string&, const std::string& target) {
  // Calling an empty std::function throws, hence this test first. It stands for the whole counter:
  // whoever gives `timesShown` must give `isUsed` and `setUsed` as well.
  if (!_popUps.timesShown || std::ranges::count(kKitchens, target, EnumName<Mirel::Scenes>) > 0) return false;
  // The count must match exactly: 4 and 8 pass, while 5 does not, even if nothing was shown at 4.
  return std::ranges::count(kAskingCounts, _popUps.timesShown()) > 0 && !_popUps.isUsed();
}

}  // namespace RateMePlugin
