/*
 * Turns a line of text into calls on the harness, and the outcome into JSON. Obey hands the line
 * to Answer, which reports the tree or the events itself and leaves the other commands to Act,
 * then reports the game's state. An exception on the way becomes an answer with an error, so the
 * caller can send its next line.
 */
#include "tools/drive/commands.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "tests/robots/robot.h"
#include "tools/drive/reports.h"
#include "tools/drive/words.h"

namespace {

Key ReadKey(Words& words) {
  const std::string name = words.Rest();
  const std::optional<Key> key = Keyboard::KeyNamed(name);
  if (!key) throw std::invalid_argument(fmt::format("there is no key \"{}\"", name));
  return *key;
}

// Each command reads its whole line before it acts, so a bad one changes nothing.
void Act(Harness& game, const std::string& command, Words& words) {
  if (command == "wait") {
    const float seconds = words.Seconds();
    words.End();
    game.Wait(seconds);
  } else if (command == "open") {
    game.Open(words.Rest());
  } else if (command == "down" || command == "move" || command == "tap") {
    const Vec2 point = FlipVertically(words.Point());
    const int finger = words.OptionalFinger();
    command == "move" ? game.Move(point, finger) : game.Down(point, finger);
    if (command == "tap") game.Up(finger);
  } else if (command == "up") {
    game.Up(words.OptionalFinger());
  } else if (command == "key") {
    game.PressKey(ReadKey(words));
  } else if (command == "text") {
    game.Type(words.Rest());
  } else if (command == "background" || command == "foreground") {
    words.End();
    game.SetInBackground(command == "background");
  } else if (command == "robot") {
    const float seconds = words.Seconds();
    // The pace may be left out: "robot 5" plays 5 seconds at the quick pace.
    const float pace = words.AtEnd() ? Robot::kQuickPace : words.Seconds();
    words.End();
    Robot(game, pace).Play(seconds);
  } else if (command == "shot") {
    game.SaveShot(words.Rest());
  } else if (command == "state") {
    // Nothing to do: the state is the answer to each command that comes through here.
    words.End();
  } else if (command == "quit") {
    words.End();
    // Only asks. Obey quits the game after the answer has been made, since the answer reports the
    // game's state.
    Runtime::Current().RequestQuit();
  } else {
    throw std::invalid_argument(fmt::format("there is no command \"{}\"", command));
  }
}

Json Answer(Harness& game, Words words) {
  const std::string command = words.Word();
  if (command == "tree" || command == "events") {
    words.End();
    return command == "tree" ? ReportTree() : ReportEvents(game.TakeEvents());
  }
  Act(game, command, words);
  return ReportState(game);
}

}  // namespace

std::string Obey(Harness& game, std::string_view line) {
  Json answer;
  try {
    answer = Answer(game, Words(line));
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  }
  if (Runtime::Current().QuitRequested()) game.Quit();
  // Text that is not valid UTF-8 gets replacement characters; by default the dump would throw, and
  // nothing in Obey would catch it here.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
