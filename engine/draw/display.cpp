/*
 * Holds the screen's size, safe area, cover flag and picture source in runtime state behind plain
 * functions.
 */
#include "engine/draw/display.h"

#include "engine/runtime.h"

namespace {

struct Screen {
  Vec2 size{1, 1};
  Rect safeArea;
  bool covered = false;
  Display::PictureSource* pictures = nullptr;
};

Screen& State() { return Runtime::State<Screen>(); }

}  // namespace

namespace Display {

Vec2 Size() { return State().size; }
float Aspect() { return Size().x / Size().y; }
Rect SafeArea() { return State().safeArea; }

void Resize(glm::ivec2 size) {
  // At least 1 each way, so Aspect does not divide by zero even when given a height of 0.
  State().size = glm::max(size, 1);
  SetSafeArea({{}, Size()});
}

void SetSafeArea(Rect area) { State().safeArea = area; }

bool Covered() { return State().covered; }
void SetCovered(bool covered) { State().covered = covered; }

bool PicturesReady() { return !State().pictures || State().pictures->HasPicturesInUse(); }
void SetPictureSource(PictureSource& source) { State().pictures = &source; }
void ForgetPictureSource(const PictureSource& source) {
  // A source that another has replaced must not clear its successor.
  if (State().pictures == &source) State().pictures = nullptr;
}

}  // namespace Display
