/*
 * Lets a random but seeded monkey loose in each scene of the app, for both age groups, and checks
 * that it neither takes away earnings nor leaves the game unplayable. For each seed, Misbehave
 * starts the app, brings it to the scene under test, and lets the monkey act until its time is
 * used up, returning whenever it has strayed. Earnings are compared around every single act, so a
 * loss is caught at the act that caused it. A robot then has to finish a game from wherever the
 * monkey stopped.
 */
#include "tests/robots/monkey.h"

#include <cstdlib>

#include "game/core/progress/coins_controller.h"
#include "tests/app/whole_game.h"

namespace {

using Mirel::Scenes;

constexpr float kMischiefSeconds = 90;

// MONKEY_SEEDS=17 replays one seed, and MONKEY_SEEDS=1-50 runs fifty.
std::vector<std::uint32_t> Seeds() {
  const char* asked = std::getenv("MONKEY_SEEDS");
  const std::vector<std::string> ends = Text::Split(asked ? asked : "1-2", '-');
  std::vector<std::uint32_t> seeds;
  // Both ends are included, and a lone number is the front and the back at once: the default 1-2
  // gives seeds 1 and 2, while 17 gives just 17.
  for (int seed = Text::ParseInt(ends.front()).value(); seed <= Text::ParseInt(ends.back()).value(); ++seed) {
    seeds.push_back(seed);
  }
  return seeds;
}

// The shell's scenes, and every scene of a game.
std::vector<Scenes> PlayedScenes() {
  std::vector<Scenes> scenes{Scenes::MainMenu, Scenes::LevelSelection, Scenes::Jukebox, Scenes::RateMeScene};
  for (const Scenes scene : EnumValues<Scenes>()) {
    if (UnlockChain::PlayedIn(scene)) scenes.push_back(scene);
  }
  return scenes;
}

// Everything that the child has earned, as numbers that may only grow.
std::vector<int> Earnings() {
  std::vector<int> earnings{CoinsController::GetCoins()};
  for (const GameId game : UnlockChain::Games()) {
    earnings.push_back(IsOpen(game));
    earnings.push_back(IsFinished(game));
  }
  return earnings;
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<std::tuple<Scenes, Age>> {
 protected:
  void Misbehave(std::uint32_t seed) {
    options.seed = seed;
    // Odd seeds run offline on Linux and even ones online on Android, so the default two seeds
    // cover both. The rate scene is played on Android whatever the seed.
    options.platform = seed % 2 == 0 || _scene == Scenes::RateMeScene ? Platform::Android : Platform::Linux;
    options.online = options.platform == Platform::Android;
    StartWithPreferences(Journey::UnlockedUpTo(SceneNameOf(_game)));
    ASSERT_TRUE(Journey::ChooseAge(*this, std::get<Age>(GetParam())));

    if (_scene == Scenes::RateMeScene) {
      ASSERT_NO_FATAL_FAILURE(EarnTheRateDialog());
    }

    Monkey monkey(*this, seed);
    for (float left = kMischiefSeconds; left > 0;) {
      // For a scene of a game, any scene of that same game will do; a shell scene other than the
      // rate dialog must itself be showing and loaded.
      if (!IsAtWork()) {
        ASSERT_NO_FATAL_FAILURE(GoToTheScene());
      }
      const std::vector<int> before = Earnings();
      // Charges only the time that the act takes: with 90 left and the clock going from 10 to
      // 10.5, left becomes 100 and then 89.5. The way back to the scene is not counted.
      left += Time();
      monkey.Act();
      left -= Time();
      ASSERT_TRUE(std::ranges::equal(Earnings(), before, std::greater_equal()));
    }
    monkey.LiftFingers();
    FinishTheGame();
  }

 private:
  bool IsInTheGame() const {
    return UnlockChain::CounterOf(EnumNamed<Scenes>(SceneName()).value()) == UnlockChain::SceneOf(_game);
  }
  bool HasArrived() const { return SceneName() == EnumName(_scene) && !GameProbe::IsLoading(); }
  // The rate dialog cannot be asked for again, so from there the monkey roams.
  bool IsAtWork() const { return HasArrived() || _scene == Scenes::RateMeScene || (_counter && IsInTheGame()); }

  void EarnTheRateDialog() {
    const auto isOver = [this] { return HasArrived() || (SceneName() == "LevelSelection" && !GameProbe::IsLoading()); };
    // Each round ends at the level selection or at the rate dialog, and the fourth must end at the
    // dialog.
    for (int games = 0; games < 4; ++games) {
      ASSERT_TRUE(Journey::Enter(*this, SceneNameOf(_game)));
      ASSERT_TRUE(Robot(*this).PlayUntil(isOver, kLongestGame));
    }
    ASSERT_TRUE(HasArrived());
  }

  // A kitchen needs an order, and so is reached through its counter.
  void GoToTheScene() {
    ASSERT_TRUE(Robot(*this).PlayUntil([] { return !GameProbe::IsLoading(); }, 60));
    // The load that was just waited for may have led back to where the monkey works.
    if (IsAtWork()) return;
    const std::string entrance = EnumName(UnlockChain::CounterOf(_scene));
    GameProbe::RequestScene(entrance);
    ASSERT_TRUE(Robot(*this).PlayUntil([this] { return HasArrived(); }, 120)) << "stuck in " << SceneName();
  }

  // The game that the monkey has left behind, and then a new one.
  void FinishTheGame() {
    ASSERT_TRUE(Robot(*this).PlayUntil([] { return !GameProbe::IsLoading(); }, 60));
    if (IsInTheGame()) {
      ASSERT_TRUE(Robot(*this).Play(kLongestGame)) << "stuck in " << SceneName();
    } else {
      GameProbe::RequestScene(SceneNameOf(_game));
      ASSERT_TRUE(Robot(*this).PlayUntil([this] { return IsInTheGame(); }, 60));
      ASSERT_TRUE(Robot(*this).Play(kLongestGame)) << "stuck in " << SceneName();
    }
    EXPECT_TRUE(IsFinished(_game));
  }

  const Scenes _scene = std::get<Scenes>(GetParam());
  // Members are initialised in the order of declaration, so _scene must stay above _counter, and
  // _counter above _game. Shell scenes have no counter and fall back to kFirstGame.
  const std::optional<GameId> _counter = UnlockChain::PlayedIn(_scene);
  const GameId _game = _counter.value_or(kFirstGame);
};

}  // namespace

TEST_P(MonkeyTest, NothingIsLostAndTheGameCanStillBeFinished) {
  for (const std::uint32_t seed : Seeds()) {
    // Printed beforehand, so that a crash names its seed too.
    fmt::print("MONKEY_SEEDS={}\n", seed);
    std::fflush(stdout);
    SCOPED_TRACE(fmt::format("replay with MONKEY_SEEDS={}", seed));
    // A failed ASSERT leaves only Misbehave, so the remaining seeds still run.
    Misbehave(seed);
    TakeEvents();
  }
}

INSTANTIATE_TEST_SUITE_P(WholeGame, MonkeyTest,
                         testing::Combine(testing::ValuesIn(PlayedScenes()),
                                          testing::Values(Age::AGE_TWO_PLUS, Age::AGE_FIVE_PLUS)),
                         [](const auto& each) {
                           return EnumName(std::get<Scenes>(each.param)) + "_" + EnumName(std::get<Age>(each.param));
                         });
