/*
 * Follows coins from the table, or straight from ReceiveMoney, to the wallet. Three results have
 * to agree: the stored balance, the number on the label and the sum announced by OnCoinsReceived.
 */
#include "engine/ui/label.h"
#include "tests/game/core/hud_test.h"

namespace {

class WalletTest : public HudTest {
 protected:
  void SetUp() override {
    // BeachFind ignores the age, so coins stay on the table until they are tapped or collected.
    OpenGame("BeachFind").StartTimer(30);
    Wallet().OnCoinsReceived.Add(_listener, [this](int count) { announced += count; });
  }

  void LayOut(int coins) {
    Wallet().PutCoinOnTable({0, 0}, coins, {.position = {2, -2}, .deviation = 1});
    Wait(3);
  }

  static std::string Shown() { return World::Get("MoneyController/Wallet/Count").Get<Label>().Text(); }

  int announced = 0;

 private:
  Owner _listener;
};

TEST_F(WalletTest, TheYoungerChildrenNeedNotTap) {
  LayOut(3);
  EXPECT_EQ(Wallet().CoinsOnTable().size(), 3) << "this scene ignores the age";
  OpenGame("CircusFind");
  LayOut(3);
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(Shown(), "3");
  EXPECT_TRUE(World::All<Coin>().empty());
}

TEST_F(WalletTest, EachCoinIsCreditedOnce) {
  LayOut(2);
  Tap(Wallet().CoinsOnTable().front()->Self());
  // A tapped coin is still listed while it is on its way.
  EXPECT_EQ(Wallet().CoinsOnTable().size(), 2);
  Wallet().PutCoinOnTable({0, 0}, 1, {});
  Step(5);
  // One coin has been tapped, one lies still, and one has not landed yet.
  Wallet().TakeAllCoins();
  EXPECT_TRUE(Wallet().CoinsOnTable().empty());
  EXPECT_FALSE(Wallet().IsSettled());
  Wait(4);
  // Two coins and one more make three. If TakeAllCoins credited the tapped coin again, it would be
  // four.
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(announced, 3);
  EXPECT_TRUE(Wallet().IsSettled());
}

TEST_F(WalletTest, ALoadCreditsWhatWasOnItsWayAndForfeitsTheTable) {
  LayOut(4);
  Wallet().TakeAllCoins();
  Wallet().ReceiveMoney({0, 0}, 7);
  Wallet().PutCoinOnTable({0, 0}, 5, {});
  Wait(0.3f);
  World::LoadNow("LevelSelection");
  Wait(10);
  // The four taken and the seven received are credited, while the five put on the table last are
  // lost. None of it is announced, as the load came before an arrival.
  EXPECT_EQ(Coins(), 11);
  EXPECT_EQ(Shown(), "11");
  EXPECT_EQ(announced, 0);
  EXPECT_TRUE(World::All<Coin>().empty());
  EXPECT_TRUE(Wallet().IsSettled());
}

TEST_F(WalletTest, AfterTheTimeIsOverItAsksAndAPressStartsTheCollection) {
  LayOut(2);
  Tap(Vec2(100, 100));
  Wait(40);
  // The press before the time ran out must not have started the collection.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(TimesPlayed("zb-121"), 1);
  Tap(Vec2(100, 100));
  EXPECT_NEAR(TimeUntil([] { return Wallet().CoinsOnTable().empty(); }), 4, 0.05f);
  Wait(2);
  EXPECT_EQ(Coins(), 2);
}

TEST_F(WalletTest, ItsPromptDoesNotFollowTheChildToTheMap) {
  LayOut(1);
  Timer().SetLeftTime(0);
  Step(2);
  Open("LevelSelection");
  Wait(6);
  EXPECT_EQ(TimesPlayed("zb-121"), 0);
}

TEST_F(WalletTest, ACoinReachesTheWalletWhileTheCameraMoves) {
  Vec2 arrival{};
  // The event comes while the coin still exists, so the handler can read where on the screen it
  // ends.
  Wallet().OnCoinsReceived.Add(Camera::Main(), [&](int) { arrival = Screen::Of(World::Find<Coin>()->Self()); });
  Wallet().ReceiveMoney({0, 0}, 1);
  Wait(0.6f);
  // Changes the zoom and the place of the camera in mid-flight. A target worked out once in world
  // space would now miss the icon.
  Camera::Main().SetSize(3);
  Camera::Main().Self().SetPosition({4, -2});
  Wait(1);
  EXPECT_LT(glm::distance(arrival, Screen::Of(World::Get("MoneyController/Wallet/Icon"))), 1);
}

}  // namespace
