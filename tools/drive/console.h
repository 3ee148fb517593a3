#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "tools/drive/reports.h"
#include "tools/drive/words.h"
#include "tools/harness/harness.h"

// Carries out one command a line, and answers each with one line of JSON.
class Console {
 public:
  Console(Harness& game, std::istream& in, std::ostream& out) : _game(game), _in(in), _out(out) {}

  // Until the input ends or the game quits.
  void Run();

 private:
  // Waits for the next line, unless it has been read already; false at the end of the input.
  bool HasLine();
  void ObeyLine();
  void Reply(const Json& answer);

  // A robot whose time is up holds still, and goes on with its gesture if it is given more time. So a game can be
  // played in steps shorter than a drag, with looks in between.
  void PlayRobot(Words& words);
  std::optional<float> AwaitMoreTime(float pace);

  Harness& _game;
  std::istream& _in;
  std::ostream& _out;
  std::optional<std::string> _line;
};
