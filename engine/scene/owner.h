#pragma once

#include <functional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"

class Camera;
class Object;
class SoundSource;
class Visual;

enum class PathShape { Straight, Curved };

// How a punch swings: about `vibrato` times a second (0: out and back once), and past its start by `elasticity`.
struct Swing {
  int vibrato = 10;
  float elasticity = 1;
};

// How a shake moves: `vibrato` times a second, each time up to `randomness` degrees off straight back.
struct Tremor {
  int vibrato = 10;
  float randomness = 90;
  bool fades = true;
};

// The only way to start something that takes time: whatever an owner starts ends, without its callbacks, when the owner
// is gone. Every component is one, and so is any manager or helper class that needs to wait.
class Owner : public Tracked {
 public:
  // Calls `action` after `seconds`, and never inside this call.
  Tween After(float seconds, Clock clock, Action action);

  // Runs the first step now, and later steps after each frame's updates.
  RoutineHandle Run(Routine routine) { return Routines::Start(*this, std::move(routine)); }

  Tween MoveTo(Object& target, Vec2 position, float seconds);
  Tween MoveXTo(Object& target, float x, float seconds);
  Tween MoveYTo(Object& target, float y, float seconds);
  // The local position of an interface object is its offset from its anchor.
  Tween MoveLocalTo(Object& target, Vec2 position, float seconds);
  Tween MoveLocalXTo(Object& target, float x, float seconds);
  Tween MoveLocalYTo(Object& target, float y, float seconds);
  // From where it is through every point, at an even pace before easing.
  Tween MoveAlong(Object& target, std::vector<Vec2> points, float seconds, PathShape shape = PathShape::Straight);
  Tween MoveLocalAlong(Object& target, std::vector<Vec2> points, float seconds, PathShape shape = PathShape::Straight);

  Tween ScaleTo(Object& target, Vec2 scale, float seconds);
  Tween ScaleTo(Object& target, float scale, float seconds) { return ScaleTo(target, Vec2(scale), seconds); }
  Tween ScaleXTo(Object& target, float x, float seconds);
  Tween ScaleYTo(Object& target, float y, float seconds);

  // These two take the shorter way round.
  Tween TurnTo(Object& target, float degrees, float seconds);
  Tween TurnLocalTo(Object& target, float degrees, float seconds);
  // This one turns by the whole amount, also beyond 360.
  Tween TurnBy(Object& target, float degrees, float seconds);

  Tween ColorTo(Visual& target, Color color, float seconds);
  Tween FadeTo(Visual& target, float alpha, float seconds);
  Tween ZoomTo(Camera& target, float size, float seconds);
  Tween VolumeTo(SoundSource& target, float volume, float seconds);

  // Hands every value on the way to `apply`; without one it only marks time.
  Tween Animate(float from, float to, float seconds, std::function<void(float)> apply = {});

  // Punches and shakes push a local value and end where they began.
  Tween PunchPosition(Object& target, Vec2 amount, float seconds, Swing swing = {});
  Tween PunchScale(Object& target, Vec2 amount, float seconds, Swing swing = {});
  Tween PunchTurn(Object& target, float degrees, float seconds, Swing swing = {});
  Tween ShakePosition(Object& target, Vec2 strength, float seconds, Tremor tremor = {});
  Tween ShakeScale(Object& target, Vec2 strength, float seconds, Tremor tremor = {});
  Tween ShakeTurn(Object& target, float degrees, float seconds, Tremor tremor = {});

  Sequence StartSequence();

  // End everything of that kind that this owner has started.
  void KillTweens();
  void StopRoutines() { ++_routineEra; }

 private:
  friend class RoutineRun;

  // A routine runs only as long as this keeps the value that it started under.
  unsigned _routineEra = 0;
};
