#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

// Reads one command's line from left to right. Each call throws if the line does not go on as it asks.
class Words {
 public:
  explicit Words(std::string_view line);

  std::string Word();
  // All that is left, which may hold spaces.
  std::string Rest();
  Vec2 Point();
  float Seconds();
  bool AtEnd() const { return _rest.empty(); }
  // These two end the line.
  int OptionalFinger();
  void End() const;

 private:
  float Number();

  std::string_view _rest;
};
