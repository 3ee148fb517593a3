/*
 * Runs the built drive program through the shell and checks the JSON that it prints. Drive feeds
 * it the commands from a file and parses one answer from each line of output, so an answer's index
 * follows from its command's place in the script. The program works in the test's own folder,
 * where preferences can be laid out before a run and a screenshot read after it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/build_facts.h"
#include "platform/files.h"
#include "platform/image.h"
#include "tests/support/temporary_folder.h"

using nlohmann::json;

namespace {

class DriveTest : public testing::Test {
 protected:
  // Runs the real program in the test's folder, and returns its answers.
  std::vector<json> Drive(std::string_view options, std::string_view commands) {
    platform::WriteFileSafely(folder.Path() / "in", commands);
    // The options stand unquoted, so they may hold several words or even a redirection. If the cd
    // fails, the program does not run and the whole command counts as failed.
    const std::string line = fmt::format("cd '{}' && '{}/drive' {} <in >out", folder.Path().string(),
                                         platform::BuildTree().string(), options);
    succeeded = std::system(line.c_str()) == 0;
    std::vector<json> answers;
    std::ifstream output(folder.Path() / "out");
    // A line that is not JSON makes the parser throw, so stray output fails the test.
    for (std::string answer; std::getline(output, answer);) answers.push_back(json::parse(answer));
    return answers;
  }

  // An entry without the key counts as an empty text. The result is a copy, or null when nothing
  // matches.
  static json Entry(const json& list, const char* key, const char* value) {
    const auto found = std::ranges::find_if(list, [&](const json& each) { return each.value(key, "") == value; });
    return found == list.end() ? json() : *found;
  }

  TemporaryFolder folder;
  bool succeeded = false;
};

TEST_F(DriveTest, ABadCommandAnswersAnErrorAndChangesNothing) {
  const auto answers = Drive("",
                             "state\n\nfly\nwait\nwait -1\nwait nan\nwait 1 2\ntap 5\ndown 5 5 x\nkey Nope\n"
                             "open Nowhere\nrobot 1 x\ntree 1\n\xff\nstate\n");

  // The empty line is answered too, with an error like the other bad ones: 13 errors between two
  // states.
  ASSERT_EQ(answers.size(), 15u);
  EXPECT_EQ(answers.front()["scene"], "InitScene");
  EXPECT_EQ(answers.front()["time"], 0);
  for (std::size_t i = 1; i + 1 < answers.size(); ++i) EXPECT_TRUE(answers[i].contains("error")) << i;
  // The time is part of the state, so no bad command may run even one frame.
  EXPECT_EQ(answers.back(), answers.front());
  EXPECT_TRUE(succeeded);
}

TEST_F(DriveTest, EachCommandRunsItsFramesAndQuitEndsTheRun) {
  platform::WriteFileSafely(folder.Path() / "data/preferences.json", R"({"kept": 7})");
  const auto answers =
      Drive("--data data",
            "wait 0.5\ntap 1 1\ndown 1 1 2\nmove 2 2 2\nup 2\nkey Up\ntext a b\nbackground\nforeground\n"
            "quit\nstate\n");

  std::vector<long> frames;
  frames.reserve(answers.size());
  // Times are turned into frames of a sixtieth of a second; rounding absorbs the floating-point
  // error.
  for (const json& answer : answers) frames.push_back(std::lround(answer.at("time").get<double>() * 60));
  // Running totals: the wait takes 30 frames, the tap two, and each command from down to
  // foreground one. Quit adds none, and the state after it gets no answer.
  EXPECT_THAT(frames, testing::ElementsAre(30, 32, 33, 34, 35, 36, 37, 38, 39, 39));
  EXPECT_EQ(answers.back()["preferences"]["kept"], 7);
  EXPECT_TRUE(succeeded);
}

TEST_F(DriveTest, TouchesTheTreeAndShotsShareTheScreenshotsPixels) {
  const auto answers =
      Drive("--fixtures --size 1000x500", "open Sauce\nwait 1\ntree\ntap 550 325\nshot shot.png\nevents\nevents\n");

  ASSERT_EQ(answers.size(), 7u);
  EXPECT_EQ(answers[0]["scene"], "Sauce");
  EXPECT_EQ(answers[0]["loading"], false);
  const json sauce = Entry(answers[2]["objects"], "path", "sauce");
  // At 50 pixels a unit from the middle at (500, 250), the point (1, -1) lands on (550, 300), as y
  // runs downwards on the screen.
  EXPECT_EQ(sauce["world"], json({1, -1}));
  EXPECT_EQ(sauce["screen"], json({550, 300}));
  EXPECT_EQ(sauce["touch"], json({475, 250, 625, 350}));
  EXPECT_EQ(sauce["sprite"], "sauce");
  const platform::Image shot = platform::LoadPng(folder.Path() / "shot.png");
  // The two points lie 25 pixels below and above the sauce's middle and differ in colour, so a
  // shot drawn upside down would fail.
  EXPECT_EQ(shot.At(550, 325), (platform::Rgba{0xf2, 0x54, 0x5b, 255}));
  EXPECT_EQ(shot.At(550, 275), (platform::Rgba{0xff, 0xfa, 0xf0, 255}));
  EXPECT_EQ(Entry(answers[5]["events"], "name", "Sauce")["kind"], "scene");
  // The first request has already handed out the events.
  EXPECT_TRUE(answers[6]["events"].empty());
}

TEST_F(DriveTest, TheSameSeedGivesTheSameRun) {
  const auto play = [&] { return Drive("--fixtures --seed 5", "open CircusYard\nrobot 5\ntree\n"); };
  const auto answers = play();

  EXPECT_EQ(answers.at(1)["stars"], 3);
  EXPECT_EQ(answers.at(2), play().at(2));
}

TEST_F(DriveTest, StateListsTheSoundsThatPlayAndEventsTellWhenEachEnds) {
  const auto answers = Drive("", "open Jukebox\nwait 1\nstate\nwait 6\nevents\nstate\n");

  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(Entry(answers[2]["playing"], "name", "zb-11"),
            json({{"name", "zb-11"}, {"volume", 1}, {"pitch", 1}, {"loop", false}}));
  EXPECT_EQ(Entry(answers[2]["playing"], "name", "Loop 1 song")["loop"], true);
  std::vector<std::string> voice;
  // Only the two voice clips are kept. The order of kinds shows that the first ends before the
  // second starts.
  for (const json& event : answers[4]["events"]) {
    const std::string name = event.value("name", "");
    if (name == "zb-11" || name == "zb-12") voice.push_back(event["kind"].get<std::string>());
  }
  EXPECT_THAT(voice, testing::ElementsAre("sound", "sound_end", "sound", "sound_end"));
  ASSERT_EQ(answers[5]["playing"].size(), 1u);
  EXPECT_EQ(answers[5]["playing"][0]["name"], "Loop 1 song");
}

TEST_F(DriveTest, ABadOptionFails) {
  // The error message is thrown away to keep the test's output tidy.
  EXPECT_THAT(Drive("--size big 2>/dev/null", "state\n"), testing::IsEmpty());
  EXPECT_FALSE(succeeded);
}

}  // namespace

TEST_F(DriveTest, TheRobotPlaysTheSameInShortStepsAsInOneGo) {
  const auto play = [this](const std::string& robot) {
    // Written by hand beside what the first play saved, the file would be damage.
    std::filesystem::remove_all(folder.Path() / "data");
    platform::WriteFileSafely(folder.Path() / "data/preferences.json", R"({"age_rating": 1})");
    return Drive("--data data", "open ForestFeeding\n" + robot + "robot x\nwait 0\n");
  };
  std::string steps;
  for (int i = 0; i < 160; ++i) steps += "robot 0.25\nevents\n";

  // 160 steps of 0.25 make the same 40 seconds as the single command. With two answers a step, the
  // opening, the bad command and the last wait, that is 323 answers.
  const auto inSteps = play(steps);
  ASSERT_EQ(inSteps.size(), 323u);
  EXPECT_TRUE(inSteps[321].contains("error"));
  // Some coins must be earned, or two idle runs would pass as equal.
  EXPECT_GT(inSteps.back()["preferences"].value("coins_count", 0), 0);
  EXPECT_EQ(inSteps.back(), play("robot 40\n").back());
}
