#pragma once

// A woodpecker or a songbird, every eight or nine seconds.
class ForestBirds {
 public:
  // For every frame in which they may sing.
  void Update();
  // The first song comes in the next frame.
  void SingSoon();

 private:
  // In game time, counted from the start of the run.
  float _nextSong = 5;
};
