/*
 * Runs the game frame by frame and feeds it touches, turn after turn. PlayUntil notes the scene
 * and the pop-up, and TakeTurn then closes an offer, collects a coin or calls the move registered
 * for the scene. Gestures advance the game through Step, which throws Interruption once the play
 * is over or what was noted has changed; PlayUntil catches it. _isOver is set just for the play,
 * and calling an empty std::function throws, so gestures work from inside a move alone.
 */
#include "tests/robots/robot.h"

#include <map>
#include <stdexcept>

#include "engine/draw/display.h"
#include "engine/scene/world.h"
#include "game/core/progress/unlock_chain.h"
#include "tests/robots/offers.h"
#include "tools/harness/game_probe.h"
#include "tools/headless/screen.h"

namespace {

// Looking over the screen costs far more than a frame of the game.
constexpr float kGlanceSeconds = 0.15f;
constexpr int kRubbingRows = 8;
constexpr float kRubbingStrokeSeconds = 0.3f;
// Half a frame, so that a sum of frames never just misses a time.
constexpr float kSlack = HeadlessRun::kFrameSeconds / 2;

// Filled before main, and constant from then on.
std::map<std::string, RobotFor::Move>& Moves() {
  // Built on first use, so registrations from other files may run in any order before main.
  static std::map<std::string, RobotFor::Move> moves;
  return moves;
}

Handle<Object> TouchableCoin() {
  for (const Handle<Object>& coin : GameProbe::TableCoins()) {
    if (Sight::IsTouchable(coin)) return coin;
  }
  return {};
}

}  // namespace

RobotFor::RobotFor(std::initializer_list<const char*> scenes, Move move) {
  for (const char* scene : scenes) Moves()[scene] = move;
}

RobotFor::Move RobotFor::Find(const std::string& scene) {
  return Moves().contains(scene) ? Moves().at(scene) : nullptr;
}

bool Robot::IsOnTheMap() const { return _game.SceneName() == "LevelSelection" && !GameProbe::IsLoading(); }

bool Robot::Play(float seconds) {
  return PlayUntil([this] { return IsOnTheMap(); }, seconds);
}

bool Robot::PlayUntil(const std::function<bool()>& done, float seconds) {
  const float end = _game.Time() + seconds - kSlack;
  _isOver = [&] { return _game.Time() >= end || done(); };
  while (!_isOver()) {
    _scene = World::ActiveScene();
    _popupShowed = GameProbe::IsPopupShowing();
    // Also a finger that was down before the robot took over.
    InputFeed::LiftAll();
    try {
      Step();
      TakeTurn();
      // Looking costs time even in a turn without a touch; max keeps a longer wait that a touch
      // has set.
      _nextTouch = std::max(_nextTouch, _game.Time() + kGlanceSeconds);
    } catch (const Interruption&) {  // NOLINT(bugprone-empty-catch): the turn is over, and so is all it wanted
    }
  }
  InputFeed::LiftAll();
  _isOver = nullptr;
  return done();
}

void Robot::TakeTurn() {
  KeepPace();
  // The order matters: a tapped offer or coin uses up the turn, and under a loading screen or a
  // pop-up no move runs.
  if (Tap(OfferCloseButton()) || GameProbe::IsLoading() || Tap(TouchableCoin()) || _popupShowed) return;
  if (const RobotFor::Move move = RobotFor::Find(_game.SceneName())) {
    move(*this);
  } else if (UnlockChain::PlayedIn(EnumNamed<Mirel::Scenes>(_game.SceneName()).value_or(Mirel::Scenes::None))) {
    // Rather than wait out the longest game.
    throw std::logic_error("no robot plays " + _game.SceneName());
  }
}

void Robot::Step() {
  if (_isOver()) throw Interruption();
  _game.Step();
  if (_scene != World::ActiveScene() || _popupShowed != GameProbe::IsPopupShowing()) throw Interruption();
}

void Robot::KeepPace() {
  while (_game.Time() < _nextTouch) Step();
}

void Robot::PressAt(Vec2 point) {
  KeepPace();
  // A press that was fed in now would land after the play has ended.
  if (_isOver()) throw Interruption();
  // Counted from press to press, so a long drag uses up the wait.
  _nextTouch = _game.Time() + _pace - kSlack;
  InputFeed::TouchDown(0, _finger = point);
  Step();
}

bool Robot::Press(Handle<Object> object) {
  if (!object) return false;
  // The wait comes before the aim, as the object may move meanwhile.
  KeepPace();
  const std::optional<Vec2> point = Sight::Aim(object);
  if (point) PressAt(*point);
  return point.has_value();
}

void Robot::Lift() {
  InputFeed::LiftAll();
  Step();
}

bool Robot::Tap(Handle<Object> object) {
  if (!Press(object)) return false;
  Lift();
  return true;
}

void Robot::TapAt(Vec2 point) {
  PressAt(point);
  Lift();
}

void Robot::SlideTowards(const std::function<Vec2()>& goal, float seconds) {
  for (int left = std::max(ToInt(seconds * HeadlessRun::kFramesASecond), 1); left > 0; --left) {
    // The remaining way is divided by the frames left: 100 pixels in 4 frames go 25 at a time. The
    // last frame divides by 1 and so lands on the goal, even one that has moved.
    _finger += (goal() - _finger) / static_cast<float>(left);
    InputFeed::TouchMove(0, glm::clamp(_finger, Vec2(0), Display::Size() - 1.f));
    Step();
  }
}

void Robot::SlideTo(Vec2 point, float seconds) {
  SlideTowards([point] { return point; }, seconds);
}

bool Robot::Drag(Handle<Object> object, Handle<Object> target, float seconds) {
  if (!target || !Press(object)) return false;
  SlideTowards([&] { return target ? Screen::Middle(*target) : _finger; }, seconds);
  Lift();
  return true;
}

bool Robot::Drag(Handle<Object> object, Vec2 point, float seconds) {
  if (!Press(object)) return false;
  SlideTo(point, seconds);
  Lift();
  return true;
}

void Robot::RubOver(const Object& surface, const std::function<bool()>& done, float limit) {
  // The handle tells when the surface is destroyed; the reference would not.
  const Handle<const Object> rubbed = surface;
  const float end = _game.Time() + limit;
  for (int stroke = 0; rubbed && !done() && _game.Time() < end; ++stroke) {
    const Rect area = Sight::AreaOf(*rubbed);
    // Strokes end by turns at 10% and 90% of the width, in rows at 1/16, 3/16 and so on up to
    // 15/16 of the height, then from the first row again.
    const Vec2 share(stroke % 2 == 0 ? 0.1f : 0.9f, (static_cast<float>(stroke % kRubbingRows) + 0.5f) / kRubbingRows);
    SlideTo(area.min + area.Size() * share, kRubbingStrokeSeconds);
  }
}

bool Robot::Rub(Handle<Object> surface, const std::function<bool()>& done, float limit) {
  if (!Press(surface)) return false;
  // The press ran a frame, in which the surface may have gone.
  if (surface) RubOver(*surface, done, limit);
  Lift();
  return true;
}

void Robot::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Robot::WaitUntil(const std::function<bool()>& holds, float limit) {
  // The condition is asked before the time, so one that already holds returns true without running
  // a frame.
  for (const float end = _game.Time() + limit - kSlack; !holds(); Step()) {
    if (_game.Time() >= end) return false;
  }
  return true;
}
