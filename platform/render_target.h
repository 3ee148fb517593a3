#pragma once

#include <glm/vec2.hpp>

#include "platform/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A texture that is drawn into, and shown as it is, pixel for pixel.
struct RenderTarget {
  SDL_Texture* texture = nullptr;
  glm::ivec2 size{0};
};

// Makes it anew where it has no texture or one of another size, and returns whether it did.
bool MakeTarget(SDL_Renderer* renderer, RenderTarget& target, glm::ivec2 size);
void FreeTarget(RenderTarget& target);
// Draws from now on go into the texture, or into the window where it is null.
void DrawIntoTexture(SDL_Renderer* renderer, SDL_Texture* texture);
// Paints the whole target over, unclipped.
void ClearTarget(SDL_Renderer* renderer, Rgba color);

}  // namespace platform
