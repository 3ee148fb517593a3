#pragma once

// A woodpecker or a songbird, every eight or nine seconds.
class ForestBirds {
 public:
  // For every frame in which they may sing.
  void Update();

 private:
  // In game time, counted from the start of the run.
  float _nextSong = 5;
};
