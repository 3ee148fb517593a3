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
  void Clear();
  // It is giving off particles, or some are in the air.
  bool IsPlaying() const;
  void SetLooping(bool loop);

  void Draw(Painter& painter, const Matrix& worldToScreen) override;
  void ListFields(Fields& fields) override;
};
