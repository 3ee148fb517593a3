#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string_view>

#include "platform/image.h"

// Shared by the files of this floor; nothing above it includes this.
namespace platform {

// Throws "<what>: <SDL's reason>".
[[noreturn]] void ThrowSdlError(std::string_view what);

// Copies the pixels out of a surface of any format, and frees it.
Image TakeImage(SDL_Surface* surface);

}  // namespace platform
