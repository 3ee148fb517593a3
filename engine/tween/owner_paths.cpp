// The tweens of Owner that follow a path.

#include "engine/scene/object.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_state.h"

namespace {

enum class Space { World, Local };

class PathTween final : public TweenState {
 public:
  PathTween(Owner& owner, Object& target, float seconds, std::vector<Vec2> points, PathShape shape, Space space)
      : TweenState(owner, target, seconds), _object(target), _points(std::move(points)), _shape(shape), _space(space) {}

 private:
  float Begin() override {
    // The path starts where the object is when the tween begins. Its length is the distance that
    // BySpeed divides by the speed.
    _path = Path(_space == Space::World ? _object.Position() : _object.LocalPosition(), _points,
                 _shape == PathShape::Curved);
    return _path.Length();
  }

  void Show(const Moment& moment) override {
    const float progress = Progress(moment);
    // An incremental repeat walks the same path again, moved on by one whole shift for each lap
    // done.
    const Vec2 position = _path.At(progress) + _path.Shift() * Laps(moment);
    _space == Space::World ? _object.SetPosition(position) : _object.SetLocalPosition(position);
    if (moment.silent || moment.backwards || !settings.onWaypoint) return;
    // Goes is asked again each time, because a callback may pause or kill the tween; after a pause
    // the points left over are told later. `_reached` only grows within a lap, so an ease that
    // swings back tells no point twice.
    while (_reached < _path.PointsReached(progress) && Goes()) {
      Fire([tell = settings.onWaypoint, index = _reached++] { tell(index); });
    }
  }

  void Rewound() override { _reached = 0; }

  Object& _object;
  // Kept after the path is built, because Begin can run more than once, as it does for a BySpeed
  // member of a sequence.
  std::vector<Vec2> _points;
  PathShape _shape;
  Space _space;
  Path _path;
  int _reached = 0;
};

}  // namespace

Tween Owner::MoveAlong(Object& target, std::vector<Vec2> points, float seconds, PathShape shape) {
  return Tween(
      TweenState::Start(std::make_unique<PathTween>(*this, target, seconds, std::move(points), shape, Space::World)));
}

Tween Owner::MoveLocalAlong(Object& target, std::vector<Vec2> points, float seconds, PathShape shape) {
  return Tween(
      TweenState::Start(std::make_unique<PathTween>(*this, target, seconds, std::move(points), shape, Space::Local)));
}
