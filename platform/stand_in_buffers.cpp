#include "platform/stand_in_buffers.h"

#include <utility>

#include "platform/sdl.h"

namespace platform {
namespace {

// What the back buffer holds where the driver would not say: nothing the frames draw, so that trusting it shows.
constexpr Rgba kRubbish{255, 0, 255, 255};

}  // namespace

StandInBuffers::~StandInBuffers() {
  for (RenderTarget& shown : _shown) FreeTarget(shown);
  FreeTarget(_back);
}

BackBuffer StandInBuffers::Begin(SDL_Renderer* renderer, glm::ivec2 size) {
  // What the driver does, told apart from what the renderer makes of what it says.
  const std::size_t age = _next.age > 0 ? static_cast<std::size_t>(_next.age) : _next.copies ? 1 : 0;
  MakeTarget(renderer, _back, size);
  DrawIntoBack(renderer);
  if (age > 0 && age <= _shown.size() && _shown[_shown.size() - age].size == size) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, _shown[_shown.size() - age].texture, nullptr, nullptr);
  } else {
    ClearTarget(renderer, kRubbish);
  }
  return _next;
}

void StandInBuffers::DrawIntoBack(SDL_Renderer* renderer) { DrawIntoTexture(renderer, _back.texture); }

void StandInBuffers::Show(SDL_Renderer* /*renderer*/) {
  _shown.push_back(std::exchange(_back, {}));
  if (_shown.size() > static_cast<std::size_t>(kOldestAgePaintedOver)) {
    FreeTarget(_shown.front());
    _shown.pop_front();
  }
}

bool StandInBuffers::DrawIntoShown(SDL_Renderer* renderer) {
  if (_shown.empty()) return false;
  DrawIntoTexture(renderer, _shown.back().texture);
  return true;
}

}  // namespace platform
