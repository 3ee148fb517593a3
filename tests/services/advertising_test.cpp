/*
 * Drives the game through its scenes and checks where the banner is, when a full-screen card holds
 * up a scene change, and how a rewarded request ends. Tests choose the platform or preferences,
 * start, let time pass until the manager is up, then act and compare. Banner() puts the banner's
 * place into words, and AskForReward gathers its callbacks in `outcome`. Many waits sit on either
 * side of a limit, so they depend on the delays in the ads code.
 */
#include "game/core/hud/pop_up_controller.h"
#include "services/ads/base_banner_lifecycle.h"
#include "tests/robots/robot.h"
#include "tests/services/services_test.h"

using namespace Mirel;

namespace {

class AdvertisingTest : public ServicesTest {
 protected:
  // Where it is seen on the screen.
  static std::string Banner() {
    if (!Shows("AdBanner")) return "hidden";
    // Points count from the bottom left, so y below 0.5 is the lower half; from 0.4 to 0.6 of the
    // width is the centre.
    const Vec2 share = Screen::Middle(World::Get("AdBanner")) / Display::Size();
    return std::string(share.y < 0.5f ? "bottom " : "top ") + (share.x < 0.4f   ? "left"
                                                               : share.x > 0.6f ? "right"
                                                                                : "centre");
  }

  bool AskForReward(bool succeedWhenDisabled = false) {
    // The callbacks append rather than assign, so a request that ended twice would leave both
    // words and fail the comparison.
    return AdsManager::TryShowRewardedVideoAd({_owner, [this] { outcome += "success"; }},
                                              {_owner, [this] { outcome += "fail"; }}, succeedWhenDisabled);
  }

  std::string outcome;

 private:
  Tracked _owner;
};

// Its manager claims to be ready, and throws when it is asked to do anything.
struct BrokenMediation : ADS::Mediation, ADS::Mediator {
  explicit BrokenMediation(bool canStart) : starts(canStart) { settings.test_ad_mode = true; }
  [[noreturn]] static void Fail() { throw std::runtime_error("out of order"); }

  ADS::MediationSettings& Settings() override { return settings; }
  std::string Version() const override { return ""; }
  void RestartInterstitialInterval() override {}
  Mediator& Start(int, AdTypeFlags) override {
    // With `starts` false the failure comes right here; otherwise the object hands out itself and
    // fails on later calls.
    if (!starts) Fail();
    return *this;
  }
  bool HasBannerInScene() const override { return false; }
  void CheckIntegration() override {}
  void SwitchKind(AdKind, bool) override { Fail(); }
  // Claiming to be ready leads the game on to call Show.
  bool IsReady(AdKind) const override { return true; }
  void Show(AdKind) override { Fail(); }
  void HideBanner() override { Fail(); }
  BannerPosition BannerPlace() const override { return BannerPosition::BottomCenter; }
  void MoveBanner(BannerPosition) override { Fail(); }
  std::string LastNetwork(AdKind) const override { return ""; }
  bool ShowsTestAds() const override { return true; }
  void AllowAdsOnReturn(bool) override {}
  void SetHouseAd(const ADS::HouseAdContent&) override { Fail(); }
  void TryOpenDebugger() override {}

  bool starts;
  ADS::MediationSettings settings;
};

TEST_F(AdvertisingTest, OnTheDesktopNothingShowsAndNothingIsSentOrLogged) {
  options.platform = Platform::Linux;
  Start();
  Wait(40);
  for (const char* scene : {"BeachFeeding", "LevelSelection", "MainMenu"}) {
    Visit(scene);
    EXPECT_EQ(Banner(), "hidden");
  }
  AdsManager::ShowSmallBanner(BannerPosition::Undefined);
  EXPECT_EQ(Banner(), "hidden");
  EXPECT_THAT(OutsideCalls(), testing::IsEmpty());
  EXPECT_EQ(TimesLogged(AdsManager::kLogTag), 0);
}

TEST_F(AdvertisingTest, TheBannerFollowsEachScenesRule) {
  for (const Platform platform : {Platform::Android, Platform::Ios}) {
    options.platform = platform;
    Start();
    Mediation().interstitial_interval = 1000;
    // The two waits enclose the delay: no banner after 4.9 seconds, one after 5.1.
    Wait(4.9f);
    EXPECT_EQ(Banner(), "hidden");
    Wait(0.2f);
    EXPECT_EQ(Banner(), "bottom left");
    EXPECT_EQ(Mediation().consent, ADS::Consent::Denied);

    const std::pair<const char*, const char*> cases[] = {{"LevelSelection", "hidden"},
                                                         {"BeachFeeding", "bottom centre"},
                                                         {"CafeFind", "hidden"},
                                                         {"MainMenu", "bottom left"}};
    for (const auto& [scene, place] : cases) {
      Open(scene);
      EXPECT_EQ(Banner(), "hidden") << "while " << scene << " fades in";
      Wait(0.6f);
      EXPECT_EQ(Banner(), place) << scene;
    }

    // Lasts for one scene: CafeFind, hidden in the cases above, gets a banner, and CafeSorter
    // after it does not.
    SceneLoader::OverrideBannerSettings(true, BannerPosition::Undefined);
    Visit("CafeFind");
    EXPECT_EQ(Banner(), "bottom right");
    Visit("CafeSorter");
    EXPECT_EQ(Banner(), "hidden");
    AdsManager::ShowSmallBanner(BannerPosition::Undefined);
    EXPECT_EQ(Banner(), "bottom right");
  }
}

TEST_F(AdvertisingTest, TheBannerStepsAsideForPanelsCardsAndThePopUp) {
  StartWithManager();
  Visit("BeachFeeding");
  struct Panel : Tracked, IOrderedView {
    void OnVisibilityChanged(bool) override {}
  } panel;
  // Registering the view is enough to hide the banner, and removing it brings the banner back to
  // the same place.
  OrderedViewsManager::AddView(panel);
  EXPECT_EQ(Banner(), "hidden");
  OrderedViewsManager::RemoveView(panel);
  EXPECT_EQ(Banner(), "bottom centre");

  AskForReward();
  EXPECT_EQ(Banner(), "hidden");
  Tap("AdCard/Close");
  EXPECT_EQ(Banner(), "bottom centre");

  PopUpController::Instance().ShowPopUpMenu(1);
  EXPECT_EQ(Banner(), "hidden");
}

TEST_F(AdvertisingTest, ASceneChangeWaitsForItsInterstitialAndTheNextOneKeepsTheInterval) {
  Start();
  Wait(40);
  Visit("LevelSelection");
  EXPECT_THAT(Calls("advertising", "show"), testing::Not(testing::Contains(R"(["Interstitial"])")));

  SceneLoader::SwitchToScene(Scenes::Jukebox);
  // The change is held back while the card is up, and a second interstitial is refused.
  Wait(10);
  EXPECT_EQ(SceneName(), "LevelSelection");
  EXPECT_FALSE(AdsManager::ShowInterstitial());
  Tap("AdCard/Close");
  EXPECT_TRUE(WaitForScene("Jukebox", 1));

  // After these 25 seconds a change goes straight through, and about 5 seconds later the next one
  // gets a card again, so the interval ends in between.
  Wait(25);
  SceneLoader::SwitchToScene(Scenes::LevelSelection);
  EXPECT_TRUE(WaitForScene("LevelSelection", 1));

  Wait(5);
  SceneLoader::SwitchToScene(Scenes::Jukebox);
  EXPECT_FALSE(WaitForScene("Jukebox", 25));
  EXPECT_TRUE(WaitForScene("Jukebox", 10)) << "a card that nobody closes goes by itself";
}

TEST_F(AdvertisingTest, TheGameStandsStillUnderACardUntilTheRobotClosesIt) {
  StartWithManager();
  Mediation().interstitial_interval = 0;
  Visit("BeachFeeding");
  SceneLoader::SwitchToScene(Scenes::LevelSelection);
  ASSERT_TRUE(WaitUntil([] { return Shows("AdCard"); }, 1));
  // Long enough for the game being left to run out of time, if its clock were still going.
  Wait(25);
  EXPECT_EQ(PopUpController::timesShown(), 0) << "the time of the game that was left has run out";
  // The robot closes the card as it would any offer, which lets the change finish, so the map
  // opens within 2 seconds.
  EXPECT_TRUE(Robot(*this).Play(2));
  EXPECT_EQ(Frame::TimeScale(), 1);
}

TEST_F(AdvertisingTest, ARewardedRequestEndsInOneOutcome) {
  Start();
  // The refusal calls nothing back at once; the fail arrives by the time the manager is up.
  EXPECT_FALSE(AskForReward()) << "there is no manager yet";
  EXPECT_EQ(outcome, "");
  Wait(kUntilManager);
  // The exchange empties `outcome`, so the next check sees its own request alone.
  EXPECT_EQ(std::exchange(outcome, ""), "fail");

  // Closing the card after 1 second forfeits the reward, after 6 seconds earns it.
  for (const auto& [seconds, expected] : {std::pair(1.f, "fail"), std::pair(6.f, "success")}) {
    EXPECT_TRUE(AskForReward());
    Wait(seconds);
    Tap("AdCard/Close");
    EXPECT_EQ(std::exchange(outcome, ""), expected);
  }

  Wait(30);
  ASSERT_TRUE(AdsManager::ShowInterstitial());
  ExpectError("Rewarded video ad already displayed");
  // Asked for while an interstitial is up, the request logs an error yet returns true, and closing
  // that card counts as success.
  EXPECT_TRUE(AskForReward());
  Tap("AdCard/Close");
  EXPECT_EQ(outcome, "success");
}

TEST_F(AdvertisingTest, DisabledKindsNeverShowAndTheRewardIsFree) {
  StartWithPreferences(R"({"typesadsavailable": 0})");
  Wait(40);
  EXPECT_FALSE(ManagerGoogle::IsAdmobEnabled());
  EXPECT_FALSE(AdsManager::ShowInterstitial());
  Step();
  EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Rewarded));
  // The argument asks for success although the kind is disabled; it comes by the next frame,
  // without a show call.
  EXPECT_TRUE(AskForReward(true));
  Step();
  EXPECT_EQ(outcome, "success");
  EXPECT_THAT(Calls("advertising", "show"), testing::IsEmpty());

  StartWithPreferences("{}");
  Mediation().allowed_kinds = {AdKind::Banner};
  Wait(40);
  EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
  EXPECT_EQ(Banner(), "bottom left");
  AdsInterop::SetEnabledAds(AdTypeFlags::None);
  EXPECT_EQ(Banner(), "hidden");
}

TEST_F(AdvertisingTest, AServiceThatThrowsDoesNotHoldUpTheGame) {
  ExpectError("out of order");
  for (const bool starts : {false, true}) {
    Start();
    // Has to be in place before the wait in which the manager comes up.
    Outside::PlugIn<ADS::Mediation>(std::make_unique<BrokenMediation>(starts));
    Wait(kUntilManager);
    Visit("BeachFeeding");
    PopUpController::Instance().ShowPopUpMenu(1);
    EXPECT_TRUE(WaitForScene("LevelSelection", 10));
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
  }
  // Without a mediator there is nothing to show, so the failure comes from the round with `starts`
  // true, and just once.
  EXPECT_EQ(TimesLogged("Interstitial Ad Failed to Show: out of order"), 1);
}

}  // namespace
