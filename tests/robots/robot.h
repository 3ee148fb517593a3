#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/scene.h"
#include "tests/robots/sight.h"
#include "tools/harness/harness.h"

// Plays the running mini-game by touch alone. It collects the coins on the table and waits out pop-ups, offers and
// scene changes by itself, and leaves the rest to the move that is registered for the scene (see RobotFor).
class Robot {
 public:
  // The least seconds from one touch to the next.
  static constexpr float kQuickPace = 0.3f;
  static constexpr float kChildsPace = 2;

  explicit Robot(Harness& game, float pace = kQuickPace) : _game(game), _pace(pace) {}

  // Until the map has opened, which returns true, or `seconds` have passed. It can take over at any moment of a game.
  bool Play(float seconds);
  // The same, until something else holds.
  bool PlayUntil(const std::function<bool()>& done, float seconds);
  bool IsOnTheMap() const;

  // For moves. These run frames; if meanwhile the play ends, the scene changes or the pop-up shows, they do not return.
  // One that returns false has touched nothing, because the object was missing or could not be reached.
  bool Tap(Handle<Object> object);
  void TapAt(Vec2 point);
  // To the target's middle, wherever that has moved, or to a screen point.
  bool Drag(Handle<Object> object, Handle<Object> target, float seconds = 0.5f);
  bool Drag(Handle<Object> object, Vec2 point, float seconds = 0.5f);
  // Presses on it and goes to and fro over its picture, until `done` or the limit.
  bool Rub(Handle<Object> surface, const std::function<bool()>& done, float limit = 10);

  // The steps of any other gesture. The finger is lifted when the move returns.
  bool Press(Handle<Object> object);
  void PressAt(Vec2 point);
  void SlideTo(Vec2 point, float seconds);
  void RubOver(const Object& surface, const std::function<bool()>& done, float limit = 10);
  void Lift();

  void Wait(float seconds);
  // False if the limit passes first.
  bool WaitUntil(const std::function<bool()>& holds, float limit = 5);

 private:
  // Unwinds a move.
  struct Interruption {};

  void TakeTurn();
  void Step();
  void KeepPace();
  void SlideTowards(const std::function<Vec2()>& goal, float seconds);

  Harness& _game;
  float _pace;
  std::function<bool()> _isOver;
  // What was so when the turn began.
  Handle<Scene> _scene;
  bool _popupShowed = false;
  float _nextTouch = 0;
  Vec2 _finger{};
};

// Registers a mini-game's move for its scenes. A move looks at the screen, does the next right thing, if any, and
// returns. It is called again and again, and so remembers nothing:
//
//   const RobotFor kPackageFinder({"CircusFind"}, [](Robot& robot) {
//     robot.Tap(Sight::FirstTouchable(Sight::Named("circus_package")));
//   });
struct RobotFor {
  using Move = void (*)(Robot&);

  RobotFor(std::initializer_list<const char*> scenes, Move move);

  // Null for a scene without one.
  static Move Find(const std::string& scene);
};
