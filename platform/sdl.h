#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string_view>

#include "platform/image.h"

// Shared by the files of this floor; nothing above it includes this.
namespace platform {

// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

template <class Function>
Function* FindGlFunction(const char* name) {
  void* function = SDL_GL_GetProcAddress(name);
  if (!function) ThrowSdlError(name);
  return reinterpret_cast<Function*>(function);
}

// SDL keeps track of what it last told OpenGL, and a change of target or our own use of a texture can leave it drawing
// pictures without their texture. A plain draw of nothing puts its idea of the state right.
void ForgetDrawState(SDL_Renderer* renderer);

// Copies the pixels out of a surface of any format, and frees it.
Image TakeImage(SDL_Surface* surface);

}  // namespace platform
