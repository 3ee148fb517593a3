/*
 * Reads a line, carries it out and answers it, over and over. _line holds one line read ahead: a
 * robot's turn looks at what follows, and leaves there what it cannot use, for Run to obey next.
 * So one robot can live through several robot lines, with looks answered in between, and the
 * answers keep the order of the lines.
 */
#include "tools/drive/console.h"

#include <fmt/format.h>

#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/system/preferences.h"
#include "tests/robots/robot.h"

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
  } else if (command == "shot") {
    game.SaveShot(words.Rest());
  } else if (command == "state") {
    words.End();
  } else if (command == "quit") {
    words.End();
    Runtime::Current().RequestQuit();
  } else {
    throw std::invalid_argument(fmt::format("there is no command \"{}\"", command));
  }
}

Json Answer(Harness& game, const std::string& command, Words& words) {
  if (command == "tree" || command == "events") {
    words.End();
    return command == "tree" ? ReportTree() : ReportEvents(game.TakeEvents());
  }
  Act(game, command, words);
  return ReportState(game);
}

// Members are initialised in the order of their declaration, and both read from the same words, so
// seconds must stay first: "robot 5 2" means 5 seconds at pace 2.
struct RobotTurn {
  explicit RobotTurn(Words& words)
      : seconds(words.Seconds()), pace(words.AtEnd() ? Robot::kQuickPace : words.Seconds()) {
    words.End();
  }

  float seconds;
  float pace;
};

// These can be answered while a robot holds still, as they send the game no input.
bool OnlyLooks(std::string_view command) {
  return command == "state" || command == "tree" || command == "events" || command == "shot";
}

}  // namespace

void Console::Run() {
  while (!Runtime::Current().QuitRequested() && HasLine()) ObeyLine();
}

bool Console::HasLine() {
  // A held line is kept: reading over it would lose a command.
  if (std::string line; !_line && std::getline(_in, line)) _line = std::move(line);
  return _line.has_value();
}

void Console::ObeyLine() {
  // Emptied before the command runs, so that PlayRobot can read ahead into it.
  const std::string line = *std::exchange(_line, std::nullopt);
  try {
    Words words(line);
    const std::string command = words.Word();
    command == "robot" ? PlayRobot(words) : Reply(Answer(_game, command, words));
  } catch (const std::exception& error) {
    Reply({{"error", error.what()}});
  }
}

void Console::Reply(const Json& answer) {
  // A script may read the data folder, or kill the process, as soon as it has its answer.
  Preferences::AwaitSave();
  _out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

void Console::PlayRobot(Words& words) {
  const RobotTurn turn(words);
  Robot robot(_game, turn.pace);
  // Half a frame short, so that a sum of frames never just misses the time.
  const auto after = [this](float seconds) { return _game.Time() + seconds - Harness::kFrameSeconds / 2; };
  // A turn of ten frames ends once 9.5 have passed, so at the tenth, even if the summed time falls
  // a little short.
  float end = after(turn.seconds);
  bool dismissed = false;
  const auto isDismissed = [&] {
    // One pass answers one robot line: the first pass the line that started the robot, each later
    // one a line that gave it more time. On the map the turn ends early.
    while (!dismissed && (robot.IsOnTheMap() || _game.Time() >= end)) {
      Reply(ReportState(_game));
      const std::optional<float> more = AwaitMoreTime(turn.pace);
      dismissed = !more;
      end = after(more.value_or(0));
    }
    return dismissed;
  };
  robot.PlayUntil(isDismissed, std::numeric_limits<float>::infinity());
}

std::optional<float> Console::AwaitMoreTime(float pace) {
  try {
    for (; !Runtime::Current().QuitRequested() && HasLine(); ObeyLine()) {
      Words words(*_line);
      const std::string command = words.Word();
      // The loop's step then obeys the look, and the robot goes on waiting.
      if (OnlyLooks(command)) continue;
      if (command != "robot") break;
      const RobotTurn turn(words);
      // A robot keeps its pace, so another pace ends this one, and the held line starts a new
      // robot from Run.
      if (turn.pace != pace) break;
      _line.reset();
      return turn.seconds;
    }
  } catch (const std::invalid_argument&) {
    // The bad line is answered once the robot has stopped.
    return std::nullopt;
  }
  return std::nullopt;
}
