#pragma once

#include <deque>

#include "platform/render_target.h"
#include "platform/window_buffers.h"

namespace platform {

// Off the screen, shows frames as a window would whose driver says of its back buffer what it is told, and does what
// that says: hands back the frame shown `age` frames before, or where it gives no age, the last one where showing
// copies, and rubbish otherwise. For tests of the drivers that this machine has not got.
class StandInBuffers final : public WindowBuffers {
 public:
  explicit StandInBuffers(BackBuffer next) : _next(next) {}
  ~StandInBuffers() override;
  StandInBuffers(const StandInBuffers&) = delete;
  StandInBuffers& operator=(const StandInBuffers&) = delete;

  // From the next frame on.
  void HandBack(BackBuffer next) { _next = next; }

  BackBuffer Begin(SDL_Renderer* renderer, glm::ivec2 size) override;
  void DrawIntoBack(SDL_Renderer* renderer) override;
  void Show(SDL_Renderer* renderer) override;
  bool DrawIntoShown(SDL_Renderer* renderer) override;
  bool IsUpsideDown() const override { return false; }

 private:
  BackBuffer _next;
  // The frames shown, the latest last, as many as a back buffer is old at the most that is painted over.
  std::deque<RenderTarget> _shown;
  RenderTarget _back;
};

}  // namespace platform
