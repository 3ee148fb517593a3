/*
 * Starts Xvfb and reads pixels straight from the file in which the server keeps its screen. The
 * constructor returns only once the server has named its display. From then on, programs started
 * by this process inherit that display.
 */
#include "tools/bench/virtual_display.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr std::streamoff kRowBytes = std::streamoff{kWidth} * 4;

}  // namespace

VirtualDisplay::VirtualDisplay() {
  // The server picks a free display, and writes its number into the pipe when it is ready.
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                           fmt::format("{}x{}x24", kWidth, kHeight), "-fbdir", _frames.Path(),
                                           "-noreset", "-nolisten", "tcp"},
                  true);
  // With the bench's own copy left open, the read below would wait forever if Xvfb ended without a
  // word.
  close(ends[1]);
  std::string name = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);
  if (name == ":") throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", name.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

std::string VirtualDisplay::TopRow() const {
  std::ifstream screen(_frames.Path() / "Xvfb_screen0", std::ios::binary);
  std::string row(kRowBytes, '\0');
  // The rows are the last 5120 * 720 bytes of the file, so counting from the end skips the header
  // before them, whatever its length.
  if (!screen.seekg(-kRowBytes * kHeight, std::ios::end).read(row.data(), kRowBytes)) {
    throw std::runtime_error("Cannot read the screen of Xvfb");
  }
  return row;
}
