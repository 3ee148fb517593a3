/*
 * Plays the whole game from end to end. ChainTest goes through the chain in its order for each
 * pairing of age and platform, and since progress carries over, each game relies on those before
 * it. LongRunTest tours the same games again and again, and compares the live counts and the
 * memory with those of an earlier tour.
 */
#include <malloc.h>

#include "game/core/progress/coins_controller.h"
#include "tests/app/whole_game.h"
#include "tools/harness/late_pictures.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace {

// The address sanitizer replaces the allocator, so its own count is asked for there. Otherwise the
// heap's used bytes and the separately mapped large blocks are added, as either alone would miss
// some.
std::size_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class ChainTest : public GameTest, public testing::WithParamInterface<std::tuple<Age, Platform>> {};

using LongRunTest = GameTest;

}  // namespace

TEST_P(ChainTest, EveryGameIsPlayedFromAFirstStartWithARestartOnTheWay) {
  const auto [age, platform] = GetParam();
  options.platform = platform;
  options.online = platform == Platform::Android;
  Start();
  ASSERT_TRUE(Journey::ChooseAge(*this, age));

  const std::vector<GameId> games = UnlockChain::Games();
  for (const GameId game : games) {
    SCOPED_TRACE(SceneNameOf(game));
    const int coins = CoinsController::GetCoins();
    // One restart in mid-chain shows that the coins and the finished games were saved. The chain
    // must have at least eight games for this index.
    if (game == games[7]) {
      KillAndRestart();
      ASSERT_TRUE(Journey::ChooseAge(*this, age));
      EXPECT_EQ(CoinsController::GetCoins(), coins);
    }
    // Checked in both directions: a game that opens too early fails as surely as one that stays
    // locked.
    for (const GameId other : games) {
      EXPECT_EQ(IsOpen(other), other == game || IsFinished(other) || std::ranges::count(kFreeGames, other) > 0);
    }
    // Made before the game is entered, so that it spans the entry as well as the play.
    const LatePictures decodedDuringPlay;
    ASSERT_TRUE(Journey::Enter(*this, SceneNameOf(game)));
    ASSERT_TRUE(Robot(*this).Play(kLongestGame));
    EXPECT_THAT(decodedDuringPlay.Names(), testing::IsEmpty());
    EXPECT_TRUE(IsFinished(game));
    EXPECT_EQ(GameProbe::Stars(), 3);
    EXPECT_GT(CoinsController::GetCoins(), coins);
  }
}

INSTANTIATE_TEST_SUITE_P(WholeGame, ChainTest,
                         testing::Combine(testing::Values(Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS),
                                          testing::Values(Platform::Linux, Platform::Android)),
                         [](const auto& each) {
                           const bool android = std::get<Platform>(each.param) == Platform::Android;
                           return EnumName(std::get<Age>(each.param)) + (android ? "_Android" : "_Linux");
                         });

TEST_F(LongRunTest, CountsAndMemoryAreLevelAfterAHundredSceneChanges) {
  // Thirty scene changes. Each game is left in the middle of its play.
  const auto tour = [this] {
    for (const GameId game : UnlockChain::Games()) {
      Open(SceneNameOf(game));
      Robot(*this).PlayUntil([] { return false; }, 12);
      Open("LevelSelection");
    }
    // The map's voice and the sounds before it have ended by then.
    Wait(15);
    TakeEvents();
    return std::tuple(World::Objects().size(), Tweens::Count(), Routines::Count());
  };
  StartWithPreferences(Journey::UnlockedUpTo(SceneNameOf(UnlockChain::Games().back())));
  // The first tour takes in what is loaded only once; the second sets the level to compare with.
  tour();
  const auto counts = tour();
  const std::size_t bytes = BytesInUse();

  for (int round = 0; round < 3; ++round) tour();
  // The fourth tour since the bytes were measured, so the allowance of 262144 bytes covers some
  // 120 scene changes.
  EXPECT_EQ(tour(), counts);
  constexpr std::size_t kAllowance = 256 << 10;
  EXPECT_LT(BytesInUse(), bytes + kAllowance);
}
