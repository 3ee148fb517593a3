/*
 * Manages textures that SDL can draw into, reusing one as long as the size asked for stays the
 * same.
 */
#include "platform/render_target.h"

#include "platform/sdl.h"

namespace platform {

bool MakeTarget(SDL_Renderer* renderer, RenderTarget& target, glm::ivec2 size) {
  const bool made = !target.texture || size != target.size;
  if (made) {
    // The old texture goes first, so that the two are never held together.
    FreeTarget(target);
    target = {SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y), size};
    if (!target.texture) ThrowSdlError("Cannot draw off the screen");
    // Copying a target replaces what is under it, alpha included, pixel for pixel.
    SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target.texture, SDL_ScaleModeNearest);
  }
  return made;
}

void FreeTarget(RenderTarget& target) {
  if (target.texture) SDL_DestroyTexture(target.texture);
  // Emptied, it can be freed again harmlessly, and MakeTarget will make it anew.
  target = {};
}

void DrawIntoTexture(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_SetRenderTarget(renderer, texture);
  ForgetDrawState(renderer);
}

void ClearTarget(SDL_Renderer* renderer, Rgba color) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer);
}

}  // namespace platform
