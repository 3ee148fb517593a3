/*
 * Checks how offers registered with SceneLoader change a trip between scenes. The test offers give
 * fixed answers for priority, validity and scenes, and the fixture loads the Yard and travels on,
 * so the name of the scene that is reached shows which offer, if any, stepped in. An offer stays
 * registered between trips, and FindOffer gives access to the registered one, which lets a test
 * complete it or make it invalid halfway.
 */
#include "framework/core/scenes/scene_offer_base.h"
#include "framework/core/scenes/sleepless_scene_offer.h"
#include "framework/outreach/ads_interop.h"
#include "tests/framework/core/core_test.h"

using namespace Mirel;
using namespace Mirel::SceneManagement;

namespace {

struct ShopOffer : SceneOfferBase {
  int priority() const override { return 50; }
  std::string OfferScene() const override { return "Shop"; }
  std::set<std::string> ScenesList() const override { return {"Yard"}; }
};

struct AdvertisementOffer : ISceneOffer {
  bool IsEmpty() override { return false; }
  bool IsValid() override { return valid; }
  int priority() const override { return -300; }
  // Raises the fullscreen flag itself, so a test can tell from AdsInterop whether this offer was
  // given its turn.
  OfferReply TryShow(const std::string&, const std::string&) override {
    AdsInterop::SetFullscreenAdVisible(true);
    return OfferReply::ShowWithAds;
  }
  std::set<std::string> ScenesList() const override { return {}; }
  std::string OfferScene() const override { return {}; }

  bool valid = true;
};

// Outranks ShopOffer, 99 to 50, so its exception comes up before the shop can be chosen.
struct BrokenOffer : ShopOffer {
  int priority() const override { return 99; }
  bool CanBeShown(const std::string&) override { throw std::runtime_error("broken"); }
};

struct AwakeInTheYard : SleeplessSceneBaseOffer {
  std::set<std::string> ScenesList() const override { return {"Yard"}; }
};

class SceneOffersTest : public CoreTest {
 protected:
  SceneOffersTest() { options.online = true; }

  std::string LeaveYardFor(std::string_view scene) {
    World::LoadNow("Yard");
    return Travel(scene);
  }
};

TEST_F(SceneOffersTest, AnOfferStepsInAndThenRestsForItsInterval) {
  SceneLoader::RegisterOffer<ShopOffer>();
  EXPECT_EQ(LeaveYardFor("Yard"), "Yard");
  EXPECT_EQ(LeaveYardFor("Home"), "Shop");
  // Completing the offer lets the interrupted trip go on to Home.
  SceneLoader::FindOffer<ShopOffer>()->OnComplete();
  EXPECT_EQ(Arrival(), "Home");
  // The two waits bracket the end of the rest: after 62 seconds the offer still holds back, and 3
  // seconds later it steps in again.
  Wait(62);
  EXPECT_EQ(LeaveYardFor("Home"), "Home");
  Wait(3);
  EXPECT_EQ(LeaveYardFor("Home"), "Shop");
}

TEST_F(SceneOffersTest, TheHighestWorkingOfferWins) {
  ExpectError("SceneLoader ► offer runtime_error - broken");
  ExpectError("SceneLoader ► create offer");
  SceneLoader::RegisterOffer<ShopOffer>();
  SceneLoader::RegisterOffer([]() -> std::unique_ptr<ISceneOffer> { throw std::runtime_error("unmade"); });
  SceneLoader::RegisterOffer<AdvertisementOffer>();
  SceneLoader::RegisterOffer<BrokenOffer>();
  EXPECT_EQ(LeaveYardFor("Home"), "Shop");
  // At priority -300 the advertisement ranks below the shop's 50, so its TryShow must not have
  // run.
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(SceneOffersTest, TheLoadWaitsForAnAdvertisementAndAnInvalidOfferIsDropped) {
  SceneLoader::RegisterOffer<AdvertisementOffer>();
  World::LoadNow("Yard");
  SceneLoader::SwitchToScene("Home");
  Wait(2);
  AdsInterop::SetFullscreenAdVisible(true);
  Wait(2);
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Yard");
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_EQ(Arrival(), "Home");

  // The write reaches the registered offer itself; on the next trip the loader finds it invalid
  // and forgets it.
  SceneLoader::FindOffer<AdvertisementOffer>()->valid = false;
  EXPECT_EQ(Travel("Shop"), "Shop");
  EXPECT_FALSE(SceneLoader::FindOffer<AdvertisementOffer>());
}

TEST_F(SceneOffersTest, TheScreenStaysAwakeOnlyInListedScenes) {
  SceneLoader::RegisterOffer<SleeplessSceneOffer>();
  SceneLoader::RegisterOffer<AwakeInTheYard>();
  EXPECT_FALSE(SceneLoader::FindOffer<SleeplessSceneOffer>());
  Travel("Yard");
  EXPECT_TRUE(Application::KeepsScreenAwake());
  Travel("Home");
  EXPECT_FALSE(Application::KeepsScreenAwake());
}

}  // namespace
