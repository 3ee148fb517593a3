#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

// Gives off small pictures, in game time. A pair is [least, most], or one number for both. Fields, besides Drawable's:
//   pictures      a list or a sheet; each particle takes one    colors    each particle takes one
//   rate          particles a second                            burst     particles at the start of each round
//   duration      seconds of one round (1)                      loop      start the next round (true)
//   autoplay      play whenever it is switched on (true)        area      the size of the box that they start in
//   life          pair, seconds (1)                             speed     pair, units a second
//   direction     degrees (90, up)                              spread    degrees to either side
//   gravity       a share of the world's                        spin      pair, degrees a second
//   size          pair, the scale at birth (1)                  grow      the factor on the size at death (1)
//   fade          the share of its life to fade out in (0.3)    follow    they move with the object (false)
class Particles : public Drawable {
 public:
  // Starts a round.
  void Play();
  // Gives off no more; those in the air live on.
  void Stop();
  // Removes those in the air.
  void Clear() { _particles.clear(); }
  // It is giving off particles, or some are in the air.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }

  void Draw(Painter& painter, const Matrix& worldToScreen) override;
  void ListFields(Fields& fields) override;

 private:
  // Where it is follows from its age.
  struct Particle {
    // The object's pose when it was given off; `start` and `velocity` count in that.
    Matrix birthplace;
    Vec2 start;
    Vec2 velocity;
    float spin;
    float size;
    float life;
    int picture;
    Color color;
    float age = 0;
  };

  void OnSwitchedOn() override;
  void OnSwitchedOff() override;
  void OnLateUpdate() override;

  void Emit(int count);

  std::vector<PictureRef> _pictures;
  std::vector<Color> _colors;
  float _rate = 0;
  int _burst = 0;
  float _duration = 1;
  bool _loop = true;
  bool _autoplay = true;
  Vec2 _area{0};
  Vec2 _life{1};
  Vec2 _speed{0};
  float _direction = 90;
  float _spread = 0;
  float _gravity = 0;
  Vec2 _spin{0};
  Vec2 _size{1};
  float _grow = 1;
  float _fade = 0.3f;
  bool _follow = false;

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _burstDue = false;
  float _roundTime = 0;
  // The fraction of a particle that the rate has earned.
  float _owed = 0;
};
