#pragma once

#include "engine/base/math.h"

// The screen, in pixels from its bottom left.
namespace Display {

// Never less than one pixel each way.
Vec2 Size();
// Width over height.
float Aspect();
// The part that no notch or system bar covers.
Rect SafeArea();

// Whether something opaque hides all of the screen, as the cover between two scenes does. Behind it the pictures of a
// new scene may come over a few frames.
bool Covered();
void SetCovered(bool covered);

// What draws the screen, which tells whether it has all the pictures in use at hand.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  virtual bool HasPicturesInUse() = 0;
};
// Whether every picture in use can be drawn at once. True where nothing draws.
bool PicturesReady();
// For the renderer. The second forgets the source if it is this one.
void SetPictureSource(PictureSource& source);
void ForgetPictureSource(const PictureSource& source);

// For the window and the harness. The first makes all of the screen safe.
void Resize(glm::ivec2 size);
void SetSafeArea(Rect area);

}  // namespace Display
