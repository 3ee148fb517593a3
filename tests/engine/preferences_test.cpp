/*
 * Runs the preferences through whole lives of the runtime: values are set, the runtime ends and
 * starts again on the same folder, and in between the tests damage, remove, link or block the
 * files. The state lies in preferences.json and a last good copy. A save goes through a draft
 * named after the process. A start takes values that pass their check, or else what can be read
 * key by key, sets damage aside under a number and mends the file. Warnings gather in one log,
 * from which a test must take those it provokes.
 */
#include "engine/system/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "engine/runtime.h"
#include "platform/build_facts.h"
#include "platform/files.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override { Start(); }
  // Quits before looking at the log, so that warnings from the runtime's end count too.
  void TearDown() override {
    Quit();
    EXPECT_THAT(log, testing::IsEmpty());
  }

  // The rules are handed over here, so a test that changes them must start the runtime again.
  void Start() {
    runtime = std::make_unique<Runtime>(RuntimeOptions{
        .content = {{platform::SourceTree() / "content", platform::BuildTree() / "art"}},
        .dataFolder = folder.Path(),
        .preferences = rules,
        .log = [this](Log::Level, std::string_view text) { log.emplace_back(text); },
    });
  }
  // The end of the runtime saves what has changed; the first test relies on this. Files must
  // therefore be altered after Quit, or the end could write over them.
  void Quit() { runtime.reset(); }
  void Restart() {
    // The old runtime must be gone first: assigning a new one in Start would build it while the
    // old still lives.
    Quit();
    Start();
  }

  void SaveCoins(int coins) {
    Preferences::SetInt("coins", coins);
    Preferences::Save();
  }
  // A file that is absent or cannot be read gives an empty text, so a check for some content then
  // fails instead of crashing.
  std::string Stored() const { return platform::ReadFile(file).value_or(""); }
  void StartWith(const std::string& text) {
    Quit();
    fs::remove(file);
    std::ofstream(file) << text;
    Start();
  }

  // The two paths below are made from this folder, so it must be declared before them.
  TemporaryFolder folder;
  fs::path file = folder.Path() / "preferences.json";
  fs::path copy = folder.Path() / "preferences.last-good.json";
  PreferenceRules rules;
  std::vector<std::string> log;
  // Declared last and so destroyed first, while the log that its callback writes to still exists.
  std::unique_ptr<Runtime> runtime;
};

TEST_F(PreferencesTest, SurviveARestartWithTheirTypes) {
  Preferences::SetInt("coins", -2147483647);
  Preferences::SetFloat("volume", 0.3f);
  Preferences::SetFloat("whole", 1);
  Preferences::SetText("name", "Лиса \"7\"\n");
  // Not valid UTF-8. Only the leading "a" is promised to come back, but the file as a whole must
  // still load.
  Preferences::SetText("broken", "a\xff");
  Preferences::SetInt("gone", 1);
  Preferences::Remove("gone");
  Restart();

  EXPECT_EQ(Preferences::GetInt("coins"), -2147483647);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
  EXPECT_EQ(Preferences::GetText("name"), "Лиса \"7\"\n");
  EXPECT_TRUE(Preferences::GetText("broken").starts_with("a"));
  EXPECT_FALSE(Preferences::Has("gone"));
  // A float stays a float though its value is whole, so reading it as an int gives the fallback.
  EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
  EXPECT_EQ(Preferences::GetText("coins", "none"), "none");
  // Written in the shortest form that reads back as the same float, not as 0.30000001.
  EXPECT_THAT(Stored(), HasSubstr("\"volume\": 0.3,"));
}

TEST_F(PreferencesTest, AreSavedOnGoingToTheBackground) {
  Preferences::SetInt("coins", 5);
  runtime->SetInBackground(true);
  EXPECT_THAT(Stored(), HasSubstr("\"coins\": 5"));
}

TEST_F(PreferencesTest, AStartedSaveDoesNotWaitForTheDiskAndTheLastOneWins) {
  SaveCoins(1);
  // Opening a pipe blocks until it has a reader: a disk that hangs.
  const fs::path draft = fmt::format("{}.{}.new", file.string(), getpid());
  // The pipe stands exactly where this process would make its draft, so the write gets stuck there
  // while preferences.json stays untouched.
  ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
  for (int coins = 2; coins <= 50; ++coins) {
    Preferences::SetInt("coins", coins);
    Preferences::StartSave();
  }
  // The newline after the 1 keeps 10 to 19 from matching.
  EXPECT_THAT(Stored(), HasSubstr("\"coins\": 1\n"));

  // A pipe cannot be synced, so that write fails. One that waited behind it, or else the next, catches up.
  platform::ReadFile(draft);
  Preferences::StartSave();
  // Stored may be compared only once the write in the background is done.
  Preferences::AwaitSave();
  EXPECT_THAT(Stored(), HasSubstr("\"coins\": 50"));
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("not saved")));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodValuesStand) {
  SaveCoins(11);
  // The second save shows that the copy follows the latest values: a copy one save behind would
  // bring back 11 below.
  SaveCoins(12);
  int number = 0;
  for (const char* damage :
       {"", "{}", "{\"coins\": 9}", "{\"coins\": 9", "[9]", "null", "{\"coins\": \"9\"}", "{\"coins\": [9]}",
        "{\"coins\": 9.5}", "{\"coins\": 99999999999}", "{\"coins\": 1e999}"}) {
    Quit();
    std::ofstream(file) << damage;
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), 12) << damage;
    EXPECT_THAT(Stored(), HasSubstr("12")) << damage;
    // The numbers run on from start to start, 1 for the first damage and 11 for the last, and each
    // file keeps the damaged bytes unchanged. It is read at once, as later starts remove the
    // oldest.
    EXPECT_EQ(platform::ReadFile(folder.Path() / fmt::format("preferences.damaged-{}.json", ++number)), damage);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("is damaged")));
  }
}

TEST_F(PreferencesTest, DamageThatStillParsesFailsTheCheckAndNeverReachesTheCopy) {
  SaveCoins(12);
  const std::string good = Stored();
  auto flipped = good;
  // One flipped bit turns the "s" into an "r": the key is now coinr, and the text still parses.
  flipped[flipped.find("coins") + 4] ^= 1;
  auto edited = good;
  edited.replace(edited.find("12"), 2, "13");
  for (const std::string& damage : {flipped, edited, std::regex_replace(good, std::regex("\n.*check.*"), "")}) {
    StartWith(damage);
    EXPECT_EQ(Preferences::GetInt("coins"), 12) << damage;
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("is damaged"))) << damage;
    // The second start shows that the first left no trace of the damage in either file.
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 12) << damage;
    EXPECT_EQ(Stored(), good);
    EXPECT_EQ(platform::ReadFile(copy), good);
  }
}

TEST_F(PreferencesTest, WhatTheGameWroteWithoutACheckValueLoadsAndIsCheckedFromThenOn) {
  Quit();
  const std::string older = "{\n  \"coins\": 12,\n  \"name\": \"Ann\"\n}\n";
  std::ofstream(file) << older;
  std::ofstream(copy) << older;
  Start();
  EXPECT_EQ(Preferences::GetInt("coins"), 12);
  // Loading is enough to add the check value to both files; no value was changed or saved.
  EXPECT_THAT(Stored(), HasSubstr("check"));
  EXPECT_EQ(platform::ReadFile(copy), Stored());

  // Such a file can still lose a key: the copy has it.
  Quit();
  // Both files go back to the form without a check value. StartWith then replaces the first with
  // one that lacks coins, and its own Quit finds nothing left to end.
  std::ofstream(file) << older;
  std::ofstream(copy) << older;
  StartWith(R"({"name": "Ann"})");
  EXPECT_EQ(Preferences::GetInt("coins"), 12);
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("coins is missing")));
}

TEST_F(PreferencesTest, WhatIsNoSmallPlainFileIsDamagedAndNeitherHangsNorFillsTheMemory) {
  SaveCoins(12);
  // Opening the pipe to read would wait for a writer, and /dev/zero has no end. The last one is
  // well-formed, but its text of 5 MiB is over the limit.
  const std::vector<std::function<void()>> damages = {
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
      [&] { fs::create_symlink("/dev/zero", file); },
      [&] { fs::create_directory(file); },
      [&] { std::ofstream(file) << "{\"coins\": 9, \"name\": \"" << std::string(5 << 20, 'a') << "\"}"; },
  };
  for (const auto& damage : damages) {
    Quit();
    fs::remove(file);
    damage();
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), 12);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("no plain file of at most 4 MiB")));
    // This follows links, and /dev/zero is a device, so the link itself must have been replaced.
    EXPECT_TRUE(fs::is_regular_file(file));
  }
}

TEST_F(PreferencesTest, AValueThatMeansNothingIsReadAsTheLastGoodOneOrAsMissing) {
  Quit();
  // Allows 0 to 99. Set between Quit and Start, as a running runtime already has its rules.
  rules.Whole("coins", 0, 99);
  Start();
  SaveCoins(12);
  const std::string good = platform::ReadFile(copy).value_or("");
  // The game itself wrote these, so that they pass the check.
  SaveCoins(-86);
  Quit();
  std::ofstream(copy) << good;
  Start();
  EXPECT_EQ(Preferences::GetInt("coins"), 12);
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("coins is -86")));

  // One above the range, one below it, and a text longer than allowed. With no copy to fall back
  // on, the key counts as absent.
  for (const std::string& damage : {std::string(R"({"coins": 100})"), std::string(R"({"coins": -1})"),
                                    fmt::format(R"({{"name": "{}"}})", std::string(5000, 'a'))}) {
    Quit();
    fs::remove(copy);
    StartWith(damage);
    EXPECT_FALSE(Preferences::Has("coins") || Preferences::Has("name")) << damage;
    const std::vector<std::string> warnings = std::exchange(log, {});
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("is damaged"))) << damage;
    // The warning must not quote the whole text of 5000 characters.
    EXPECT_LT(warnings.at(0).size(), 300u);
  }

  Preferences::SetText("name", std::string(PreferenceRules::kLongestText + 1, 'a'));
  // A text one byte over the limit of 4096 is refused when it is set, not cut short.
  EXPECT_FALSE(Preferences::Has("name"));
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("cannot hold a text of 4097 bytes")));
}

TEST_F(PreferencesTest, DraftsOfAKilledGameAreRemovedAtTheStart) {
  const pid_t ended = fork();
  // Leaves at once, so that the child neither runs the test's destructors nor flushes its buffers.
  if (ended == 0) _exit(0);
  // Until it is waited for, an ended child keeps its process number, and its draft would seem to
  // belong to a running game.
  waitpid(ended, nullptr, 0);
  // Of either file, and of the copies set aside.
  std::vector<fs::path> stale;
  for (const char* name : {"preferences.json", "preferences.last-good.json", "preferences.damaged-1.json",
                           "preferences.last-good.damaged-12.json"}) {
    stale.push_back(folder.Path() / fmt::format("{}.{}.new", name, ended));
    std::ofstream(stale.back()) << "{";
  }
  // The parent of this process is still running, so a draft with its number may be in use and must
  // stay. The other name holds no process number at all.
  const fs::path running = fmt::format("{}.{}.new", file.string(), getppid());
  const fs::path other = file.string() + ".x.new";
  for (const fs::path& draft : {running, other}) std::ofstream(draft) << "{";
  SaveCoins(1);
  Restart();
  for (const fs::path& draft : stale) EXPECT_FALSE(fs::exists(draft)) << draft;
  EXPECT_TRUE(fs::exists(running) && fs::exists(other));
}

TEST_F(PreferencesTest, ACopyThatCannotBeWrittenIsNamedAndSetAsideAtTheStart) {
  SaveCoins(1);
  fs::remove(copy);
  // A file cannot be renamed over a folder, so writing the copy fails while the main file is still
  // saved.
  fs::create_directories(copy / "inside");
  SaveCoins(2);
  EXPECT_THAT(Stored(), HasSubstr("\"coins\": 2"));
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("were saved, but their last good copy was not")));

  Restart();
  EXPECT_EQ(Preferences::GetInt("coins"), 2);
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("last-good.json is damaged")));
  SaveCoins(3);
  // The start moved the folder out of the way, so the copy can be written again.
  EXPECT_THAT(platform::ReadFile(copy), testing::Optional(HasSubstr("\"coins\": 3")));
}

TEST_F(PreferencesTest, WithoutACopyWhatIsReadableIsKept) {
  Quit();
  std::ofstream(file) << R"({"coins": 4, "volume": 1, "age": null})";
  Start();
  EXPECT_EQ(Preferences::GetInt("coins"), 4);
  // A whole number in the file can be read as a float, though a stored float is not read as an
  // int.
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_FALSE(Preferences::Has("age"));
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("is damaged")));
}

TEST_F(PreferencesTest, AMissingFileIsTakenFromTheCopyAndDeletingBothStartsAfresh) {
  SaveCoins(12);
  Quit();
  fs::remove(file);
  Start();
  EXPECT_EQ(Preferences::GetInt("coins"), 12);
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("preferences.json is missing")));
  EXPECT_THAT(Stored(), HasSubstr("\"coins\": 12"));

  Quit();
  fs::remove(file);
  fs::remove(copy);
  Start();
  // Both files gone means a fresh start and no warning, which TearDown checks.
  EXPECT_FALSE(Preferences::Has("coins"));
}

TEST_F(PreferencesTest, WhenNeitherFilePassesItsCheckTheOneThatHoldsMoreIsReadKeyByKey) {
  Preferences::SetText("name", "Ann");
  SaveCoins(12);
  // As an older game writes back the check value that it read, and a parent's edit leaves it.
  std::string stale = Stored();
  // The values change and the check value stays, so this text parses but fails its check.
  stale.replace(stale.find("12"), 2, "13");
  // Fails its check too and holds one value against the two in the stale text, so it loses
  // whichever file it is in.
  const std::string fewer = R"({"coins": 5, "#check": "0"})";
  struct Case {
    std::optional<std::string> file, copy;
    int coins;
    const char* outcome;
  };
  // With the stale text in both files they hold equally much, and preferences.json is taken. When
  // it is cut short or absent, the copy gives the 13.
  for (const auto& [inFile, inCopy, coins, outcome] : std::vector<Case>{
           {stale, stale, 13, "2 values that can be read in preferences.json are used"},
           {"{\"coins\": 9", stale, 13, "in preferences.last-good.json"},
           {fewer, stale, 13, "in preferences.last-good.json"},
           {stale, fewer, 13, "in preferences.json"},
           {stale, std::nullopt, 13, "in preferences.json"},
           {std::nullopt, stale, 13, "in preferences.last-good.json"},
           {"[", "{", 0, "the game starts afresh"},
       }) {
    Quit();
    for (const auto& [path, text] : {std::pair(file, inFile), std::pair(copy, inCopy)}) {
      fs::remove(path);
      // No text means that the file is not there at all, which is another case than an empty file.
      if (text) std::ofstream(path) << *text;
    }
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), coins) << outcome;
    EXPECT_EQ(Preferences::GetText("name"), coins ? "Ann" : "") << outcome;
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(testing::AllOf(HasSubstr("Neither"), HasSubstr(outcome),
                                                                   Not(HasSubstr("last good values")))));
    // The first start wrote a mended file with a valid check, so the second has nothing to warn
    // of.
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), coins) << outcome;
    EXPECT_THAT(std::exchange(log, {}), testing::IsEmpty()) << outcome;
  }
}

TEST_F(PreferencesTest, WithoutEitherFileWhatTheLatestSetAsideHoldsIsReadKeyByKey) {
  Preferences::SetText("name", "Ann");
  SaveCoins(12);
  std::string stale = Stored();
  stale.replace(stale.find("12"), 2, "13");
  // Three values against two in the stale text: in the third case below the higher number, 4,
  // still wins over the fuller file 3. Among the files set aside, the latest counts before the
  // fullest.
  const std::string fuller = R"({"coins": 5, "name": "Bob", "volume": 1})";
  struct Case {
    std::map<std::string, std::string> aside;
    int coins;
    const char* outcome;
  };
  // As a game that moved both files aside leaves them when it cannot write the mended one.
  for (const auto& [aside, coins, outcome] : std::vector<Case>{
           {{{"preferences.damaged-1.json", stale}, {"preferences.last-good.damaged-1.json", stale}},
            13,
            "the 2 values that can be read in preferences.damaged-1.json are used"},
           {{{"preferences.damaged-1.json", "{"}, {"preferences.last-good.damaged-1.json", stale}},
            13,
            "in preferences.last-good.damaged-1.json"},
           {{{"preferences.damaged-3.json", fuller}, {"preferences.damaged-4.json", stale}},
            13,
            "in preferences.damaged-4.json"},
           {{{"preferences.damaged-1.json", "["}}, 0, "the game starts afresh"},
       }) {
    Quit();
    // Clears the main file, the copy and what the case before left, so that the numbers set aside
    // are just those of this case.
    for (const fs::path& each : fs::directory_iterator(folder.Path())) fs::remove(each);
    for (const auto& [name, text] : aside) std::ofstream(folder.Path() / name) << text;
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), coins) << outcome;
    EXPECT_EQ(Preferences::GetText("name"), coins ? "Ann" : "") << outcome;
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre(testing::AllOf(HasSubstr("nor its last good copy is there"), HasSubstr(outcome))));
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), coins) << outcome;
    EXPECT_THAT(std::exchange(log, {}), testing::IsEmpty()) << outcome;
    // What was set aside is read but neither changed nor removed, even after a second start.
    for (const auto& [name, text] : aside) EXPECT_EQ(platform::ReadFile(folder.Path() / name), text);
  }
}

TEST_F(PreferencesTest, ALinkedFileIsWrittenWhereTheLinkPoints) {
  const TemporaryFolder synced;
  const fs::path target = synced.Path() / "ann.json";
  SaveCoins(12);
  Quit();
  fs::rename(file, target);
  fs::create_symlink(target, file);
  Start();
  SaveCoins(13);
  // Renaming a draft over the link would replace the link by a plain file, so the save must first
  // find out where it points.
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_THAT(platform::ReadFile(target), testing::Optional(HasSubstr("\"coins\": 13")));

  // Damage where it points is kept, and mended there.
  Quit();
  std::ofstream(target) << "{\"coins\": 1";
  Start();
  EXPECT_EQ(Preferences::GetInt("coins"), 13);
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr("is damaged")));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_THAT(platform::ReadFile(target), testing::Optional(HasSubstr("\"coins\": 13")));
  // The damaged text is set aside beside the link, not in the folder that it points to.
  EXPECT_EQ(platform::ReadFile(folder.Path() / "preferences.damaged-1.json"), "{\"coins\": 1");
}

TEST_F(PreferencesTest, OnlyTheLatestFewDamagedFilesAreKept) {
  SaveCoins(12);
  // A name that the game would never give is left alone.
  const std::string stray = fmt::format("preferences.damaged-{}.json", std::numeric_limits<int>::max());
  std::ofstream(folder.Path() / stray) << "{0";
  for (int start = 1; start <= 6; ++start) {
    Quit();
    std::ofstream(file) << "{" << start;
    Start();
    EXPECT_EQ(Preferences::GetInt("coins"), 12);
    // Each start warns of the damage, which is not the matter here, but TearDown wants an empty
    // log.
    log.clear();
  }
  std::map<std::string, std::string> kept;
  for (const fs::path& each : fs::directory_iterator(folder.Path())) {
    const std::string name = each.filename().string();
    if (name.find("damaged") != std::string::npos) kept[name] = platform::ReadFile(each).value_or("");
  }
  // Six starts leave the last three. The map sorts by name, and the stray's number begins with a
  // 2, so it comes before 4.
  EXPECT_THAT(
      kept, ElementsAre(std::pair(stray, "{0"), std::pair("preferences.damaged-4.json", "{4"),
                        std::pair("preferences.damaged-5.json", "{5"), std::pair("preferences.damaged-6.json", "{6")));
}

TEST_F(PreferencesTest, OnAFullDiskTheOldFileStandsAndALaterSaveCatchesUp) {
  SaveCoins(1);
  const std::string before = Stored();

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers just the soft limit, to 5 bytes. The hard one stays, or the limit could not be raised
  // again.
  const rlimit full{5, usual.rlim_max};
  // Going over the limit sends this signal, which would end the process. When it is ignored, the
  // write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  // The limit holds for the whole process, so it is in force just for the save.
  const auto saveWhileFull = [&](int coins) {
    setrlimit(RLIMIT_FSIZE, &full);
    SaveCoins(coins);
    setrlimit(RLIMIT_FSIZE, &usual);
  };
  saveWhileFull(2);
  EXPECT_EQ(Stored(), before);

  // A failure that lasts is logged once, and again once its reason changes or after a save that worked.
  saveWhileFull(3);
  // A folder in the draft's place is another reason.
  const fs::path draft = fmt::format("{}.{}.new", file.string(), getpid());
  fs::create_directory(draft);
  SaveCoins(4);
  SaveCoins(5);
  fs::remove(draft);
  // Nothing is set anew here: the 5 that failed to reach the disk still counts as unsaved.
  Preferences::Save();
  EXPECT_THAT(Stored(), HasSubstr("\"coins\": 5"));
  fs::create_directory(draft);
  SaveCoins(6);
  fs::remove(draft);
  // Five failed saves give three messages: 2 is logged and 3 repeats its reason, 4 has a new
  // reason and 5 repeats it, and 6 is logged again because a save worked in between.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre(AllOf(HasSubstr("not saved"), HasSubstr("File too large")),
                                                  HasSubstr("Is a directory"), HasSubstr("Is a directory")));
  Preferences::Save();
  EXPECT_THAT(Stored(), HasSubstr("\"coins\": 6"));
}

TEST_F(PreferencesTest, AKillAtAnyStepOfASaveLeavesTheOldValuesOrTheNew) {
  std::set<int> seen;
  for (int step = 0;; ++step) {
    // Puts the old value back for each turn, as the killed process may have got as far as storing
    // 2.
    SaveCoins(1);
    // The save of 2 runs in a child, so this process still holds 1 and learns the outcome from the
    // disk. The loop ends at the first step that the save does not reach.
    if (!ChildProcess::KilledAtStep(step, [&] { SaveCoins(2); })) break;
    Restart();
    seen.insert(Preferences::GetInt("coins"));
  }
  // Not even the first step could be stopped at, so nothing was tested.
  if (seen.empty()) GTEST_SKIP() << "This system does not let a process be traced";
  // Both values must turn up: kills before the file is replaced leave 1, later ones 2. A 0 would
  // mean that the coins were lost.
  EXPECT_THAT(seen, ElementsAre(1, 2));
}

}  // namespace
