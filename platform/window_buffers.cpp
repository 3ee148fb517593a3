/*
 * Passes the steps of a frame on to SDL and the window's own back buffer, with the buffer's ages
 * kept in _ages.
 */
#include "platform/window_buffers.h"

#include "platform/render_target.h"
#include "platform/sdl.h"

namespace platform {

BackBuffer DriverBuffers::Begin(SDL_Renderer* /*renderer*/, glm::ivec2 /*size*/) { return _ages.Next(); }

void DriverBuffers::DrawIntoBack(SDL_Renderer* renderer) { DrawIntoTexture(renderer, nullptr); }

// Presenting leaves the back buffer's contents uncertain, so the next frame must ask Begin again
// what it holds.
void DriverBuffers::Show(SDL_Renderer* renderer) { SDL_RenderPresent(renderer); }

}  // namespace platform
