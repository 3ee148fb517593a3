/*
 * Keeps a list of short-lived pictures, each with random values fixed at birth. The late update
 * ages them, removes the expired ones and then gives off new ones, by a steady rate and a burst in
 * each round. Drawing changes nothing: it works out place, size and colour from the age alone.
 */
#include "engine/draw/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/draw/painter.h"

namespace {

constexpr std::size_t kMostParticles = 1000;

float Within(Vec2 range) { return Random::ForEffects().Float(range.x, range.y); }

// Both callers make sure that the count is above zero.
int AnyIndex(std::size_t count) { return Random::ForEffects().Int(0, static_cast<int>(count)); }

}  // namespace

void Particles::ListFields(Fields& fields) {
  Drawable::ListFields(fields);
  fields.Required("pictures", _pictures);
  fields.Optional("colors", _colors);
  fields.Optional("rate", _rate);
  fields.Optional("burst", _burst);
  fields.Optional("duration", _duration);
  fields.Optional("loop", _loop);
  fields.Optional("autoplay", _autoplay);
  fields.Optional("area", _area);
  fields.Optional("life", _life);
  fields.Optional("speed", _speed);
  fields.Optional("direction", _direction);
  fields.Optional("spread", _spread);
  fields.Optional("gravity", _gravity);
  fields.Optional("spin", _spin);
  fields.Optional("size", _size);
  fields.Optional("grow", _grow);
  fields.Optional("fade", _fade);
  fields.Optional("follow", _follow);
  fields.Check(_duration > 0 && _life.x > 0 && _life.y > 0, "`duration` and `life` must be above 0");
}

void Particles::Play() {
  // The burst waits for the next late update. Particles in the air and the owed fraction stay.
  _emitting = _burstDue = true;
  _roundTime = 0;
}

void Particles::Stop() { _emitting = _burstDue = false; }

void Particles::OnSwitchedOn() {
  if (_autoplay) Play();
}

void Particles::OnSwitchedOff() {
  Stop();
  Clear();
}

void Particles::OnLateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = Frame::Delta();
  // Ageing comes before emission, so a new particle is first drawn at age 0.
  for (Particle& particle : _particles) particle.age += seconds;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!_emitting) return;

  // Without a loop, only what is left of the round counts: 0.9 s into a round of 1 s, a frame of
  // 0.25 s earns 0.1 s of the rate.
  _owed += _rate * std::min(seconds, _duration - (_loop ? 0 : _roundTime));
  const int steady = ToInt(_owed);
  _owed -= static_cast<float>(steady);
  Emit(steady);
  if (std::exchange(_burstDue, false)) Emit(_burst);

  _roundTime += seconds;
  if (_roundTime < _duration) return;
  // A long frame may pass several rounds, but only one burst follows: 3.25 s into rounds of 1 s
  // leaves 0.25 s.
  _roundTime = std::fmod(_roundTime, _duration);
  _emitting = _burstDue = _loop;
}

void Particles::Emit(int count) {
  if (count <= 0 || _pictures.empty()) return;
  const Matrix toWorld = Self().ToWorld();
  // At the limit the rest of the count is dropped, not owed to later frames.
  for (; count > 0 && _particles.size() < kMostParticles; --count) {
    const float direction = ToRadians(_direction + Within({-_spread, _spread}));
    _particles.push_back({.birthplace = toWorld,
                          .start = _area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})},
                          .velocity = Vec2(std::cos(direction), std::sin(direction)) * Within(_speed),
                          .spin = Within(_spin),
                          .size = Within(_size),
                          .life = Within(_life),
                          .picture = AnyIndex(_pictures.size()),
                          .color = _colors.empty() ? kWhite : _colors[AnyIndex(_colors.size())]});
  }
}

void Particles::Draw(Painter& painter, const Matrix& worldToScreen) {
  if (_particles.empty()) return;
  const Matrix toWorld = Self().ToWorld();
  const float gravity = _gravity * Content::EngineSettings().gravity;
  for (const Particle& particle : _particles) {
    const float age = particle.age;
    const float lived = age / particle.life;
    const Vec2 scale(particle.size * std::lerp(1.f, _grow, lived));
    Matrix placed = (_follow ? toWorld : particle.birthplace) *
                    Matrix::Of(particle.start + particle.velocity * age, particle.spin * age, scale);
    // Added after the pose, so that the fall stays vertical in the world however the object is
    // turned.
    placed.origin.y += gravity * age * age / 2;

    Color color = particle.color * Tint();
    // With a fade of 0.3 and 0.15 of its life left, the alpha is halved. A fade of 0 never gets
    // here, so nothing is divided by zero.
    if (1 - lived < _fade) color.a *= (1 - lived) / _fade;
    const PictureRef& picture = _pictures[particle.picture];
    painter.Quad(picture, worldToScreen * placed, picture->Bounds(), color);
  }
}
