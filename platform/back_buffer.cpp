/*
 * Finds out how old the window's back buffer is, through GLX or EGL, whichever SDL uses for the
 * context. The constructor checks once for the buffer age extension and keeps a function that asks
 * the driver, or null; Next calls it for each frame. The functions are looked up at run time, and
 * one missing from the age query counts as an unknown age.
 */
#include "platform/back_buffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glx.h>
#include <GL/glxext.h>
#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sdl.h"

namespace platform {
namespace {

// Compares whole words, since one extension's name can be the beginning of another's. A null list
// counts as empty.
bool Lists(const char* extensions, std::string_view name) {
  std::istringstream words(extensions ? extensions : "");
  for (std::string word; words >> word;) {
    if (word == name) return true;
  }
  return false;
}

std::string_view GlRenderer() {
  const auto* name = FindGlFunction<decltype(glGetString)>("glGetString")(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL makes its X11 contexts with GLX unless this hint asks for EGL; under any other video driver
// the age is asked through EGL.
bool DrawsThroughGlx() {
  return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
         !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

// Mesa's drivers that fill on the processor put a frame on an X11 window by copying it there, and keep their own.
bool ShowingCopies() {
  const std::string_view renderer = GlRenderer();
  return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
         (renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe"));
}

std::function<int()> GlxAge() {
  Display* display = FindGlFunction<decltype(glXGetCurrentDisplay)>("glXGetCurrentDisplay")();
  GLXContext context = FindGlFunction<decltype(glXGetCurrentContext)>("glXGetCurrentContext")();
  int screen = 0;
  if (!display || !context ||
      FindGlFunction<decltype(glXQueryContext)>("glXQueryContext")(display, context, GLX_SCREEN, &screen) != Success ||
      !Lists(FindGlFunction<decltype(glXQueryExtensionsString)>("glXQueryExtensionsString")(display, screen),
             "GLX_EXT_buffer_age")) {
    return nullptr;
  }
  // The display is kept, but the drawable is fetched anew at each call, so the age is that of the
  // one then current.
  const auto drawable = FindGlFunction<decltype(glXGetCurrentDrawable)>("glXGetCurrentDrawable");
  const auto query = FindGlFunction<decltype(glXQueryDrawable)>("glXQueryDrawable");
  return [=] {
    // Stays 0, which means unknown, if the query sets nothing.
    unsigned age = 0;
    query(display, drawable(), GLX_BACK_BUFFER_AGE_EXT, &age);
    return static_cast<int>(age);
  };
}

std::function<int()> EglAge() {
  EGLDisplay display = FindGlFunction<decltype(eglGetCurrentDisplay)>("eglGetCurrentDisplay")();
  if (display == EGL_NO_DISPLAY ||
      !Lists(FindGlFunction<decltype(eglQueryString)>("eglQueryString")(display, EGL_EXTENSIONS),
             "EGL_EXT_buffer_age")) {
    return nullptr;
  }
  const auto surface = FindGlFunction<decltype(eglGetCurrentSurface)>("eglGetCurrentSurface");
  const auto query = FindGlFunction<decltype(eglQuerySurface)>("eglQuerySurface");
  return [=] {
    EGLint age = 0;
    if (query(display, surface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) return 0;
    return static_cast<int>(age);
  };
}

}  // namespace

BackBufferAges::BackBufferAges() : _copies(ShowingCopies()) {
  try {
    _age = DrawsThroughGlx() ? GlxAge() : EglAge();
  } catch (const std::runtime_error&) {
    // A driver without one of the functions cannot say either.
    _age = nullptr;
  }
}

// With no age from the driver this gives 0, and BackBuffer::Age then falls back on _copies: 1 if
// it is true, else 0. A negative answer counts as 0 too.
BackBuffer BackBufferAges::Next() const { return {_age ? std::max(_age(), 0) : 0, _copies}; }

}  // namespace platform
