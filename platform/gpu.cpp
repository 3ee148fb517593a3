#include "platform/gpu.h"

#include <malloc.h>

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/sdl.h"
#include "platform/window.h"

namespace platform {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// A window's frame is moved in this many bands of rows, through a texture of one band: a screenful would take as much
// more memory, and each band waits for the GPU to finish what was drawn before it.
constexpr int kBands = 3;

// Mesa's driver that fills on the processor keeps the whole drawing state, 64 KiB, for each draw with a texture of its
// own until the frame has been filled: 12 MiB for a busy frame. Waiting for it after so many draws keeps that small;
// waiting more often would cost more in waking its threads than it saves. A GPU would only be held up by the waits.
constexpr int kDrawsBetweenWaits = 64;
// What the draws between two waits take, freed at the second. Kept free by the allocator, it is not handed back to the
// system at each wait and faulted in again by the next draws.
constexpr int kStateBytesBetweenWaits = kDrawsBetweenWaits * (64 << 10);

// A display slower than this would hold the game back if each frame waited for it.
constexpr int kSlowestSynchronisedRate = 59;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool IsOpaque(const Vertex& vertex) { return vertex.color.a == 255; }

bool StoresStateForEachDraw() {
  const auto* name = FindGlFunction<decltype(glGetString)>("glGetString")(GL_RENDERER);
  return name && std::string_view(reinterpret_cast<const char*>(name)).starts_with("llvmpipe");
}

}  // namespace

Gpu::Gpu(Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // SDL would compile a dozen programs for video formats at every start; plain texturing needs none.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window._window), &mode);
  const Uint32 pacing = mode.refresh_rate >= kSlowestSynchronisedRate ? SDL_RENDERER_PRESENTVSYNC : 0;
  _renderer = SDL_CreateRenderer(window._window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pacing);
  if (!_renderer) ThrowSdlError("Cannot draw with OpenGL");
  if (!window._offscreen) _buffers = std::make_unique<DriverBuffers>();
  _waitsOften = StoresStateForEachDraw();
  // For the whole process, not only this GPU: the allocator keeps this much free at the top of the heap for every
  // thread's use. Set once, from here, as that is where the need is known.
  if (_waitsOften) mallopt(M_TOP_PAD, kStateBytesBetweenWaits);
  SDL_SetRenderDrawBlendMode(_renderer, PremultipliedBlend());
  SDL_RendererInfo facts{};
  SDL_GetRendererInfo(_renderer, &facts);
  _longestTextureSide = facts.max_texture_width;
}

Gpu::~Gpu() {
  // Left to SDL, leaving the offscreen target would queue commands after it has freed its queue, and leak them.
  SDL_SetRenderTarget(_renderer, nullptr);
  for (Target* target : {&_offscreen, &_kept, &_spare, &_layer}) FreeTarget(*target);
  _buffers.reset();
  SDL_DestroyRenderer(_renderer);
}

void Gpu::BeginOffscreen(glm::ivec2 size, Rgba background) {
  DrawInto(_offscreen, size);
  ClearTarget(_renderer, background);
}

int Gpu::BeginKept(glm::ivec2 size) {
  const BackBuffer back = _buffers ? _buffers->Begin(_renderer, size) : BackBuffer{};
  const bool wasInWindow = std::exchange(_keptInWindow, back.Known());
  const bool resized = std::exchange(_keptSize, size) != size;
  if (_keptInWindow) {
    _buffers->DrawIntoBack(_renderer);
    _keptHoldsLast = back.HoldsLast();
    return resized ? 0 : back.Age();
  }
  // The texture is left behind while the window's own buffer is drawn into.
  const bool made = DrawInto(_kept, size);
  _keptHoldsLast = !made && !wasInWindow;
  return _keptHoldsLast ? 1 : 0;
}

void Gpu::ShowThrough(std::unique_ptr<WindowBuffers> buffers) {
  _buffers = std::move(buffers);
  // Whatever they say they hold, they have not held a frame of this GPU's; nor is the texture to be copied to them.
  FreeTarget(_kept);
  _keptSize = glm::ivec2(0);
}

void Gpu::MoveKept(glm::ivec2 by) {
  Clip(std::nullopt);
  if (_keptInWindow) {
    MoveWindowsFrame(by);
    return;
  }
  // A target cannot be copied onto itself: the frame is copied into the second texture, which is kept from then on.
  const SDL_Rect to{by.x, by.y, _kept.size.x, _kept.size.y};
  DrawInto(_spare, _kept.size);
  if (SDL_RenderCopy(_renderer, _kept.texture, nullptr, &to) != 0) ThrowSdlError("Cannot move the frame");
  std::swap(_kept, _spare);
}

// The bands on the side that the frame moves towards go first, so that no row is painted over before it is read.
void Gpu::MoveWindowsFrame(glm::ivec2 by) {
  const glm::ivec2 size = _keptSize;
  const int bandRows = (size.y + kBands - 1) / kBands;
  MakeTarget(_renderer, _spare, {size.x, bandRows});
  for (int i = 0; i < kBands; ++i) {
    const int top = (by.y > 0 ? kBands - 1 - i : i) * bandRows;
    const int rows = std::min(bandRows, size.y - top);
    if (rows <= 0) continue;
    CopyFrameRows(_spare, _buffers->IsUpsideDown() ? size.y - top - rows : top, rows);
    const SDL_Rect band{0, 0, size.x, rows};
    const SDL_Rect to{by.x, top + by.y, size.x, rows};
    if (SDL_RenderCopyEx(_renderer, _spare.texture, &band, &to, 0, nullptr,
                         _buffers->IsUpsideDown() ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) != 0) {
      ThrowSdlError("Cannot move the frame");
    }
  }
}

void Gpu::CopyFrameRows(const Target& into, int bottom, int rows) {
  SDL_RenderFlush(_renderer);
  float width = 0;
  float height = 0;
  if (SDL_GL_BindTexture(into.texture, &width, &height) != 0) ThrowSdlError("Cannot copy the frame");
  // A texture that SDL addresses in texels is a rectangle one.
  FindGlFunction<decltype(glCopyTexSubImage2D)>("glCopyTexSubImage2D")(
      width > 1 ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D, 0, 0, 0, 0, bottom, _keptSize.x, rows);
  SDL_GL_UnbindTexture(into.texture);
  ForgetDrawState(_renderer);
}

void Gpu::StopMoving() { FreeTarget(_spare); }

void Gpu::ShowKept() {
  if (!_buffers) return;
  _buffers->DrawIntoBack(_renderer);
  Clip(std::nullopt);
  if (!_keptInWindow && SDL_RenderCopy(_renderer, _kept.texture, nullptr, nullptr) != 0) ThrowSdlError("Cannot show");
  _buffers->Show(_renderer);
  _drawsUnwaited = 0;
}

Image Gpu::ReadShown() {
  if (_buffers && _buffers->DrawIntoShown(_renderer)) return ReadBack();
  if (_keptInWindow) {
    _buffers->DrawIntoBack(_renderer);
  } else {
    DrawInto(_kept, _keptSize);
  }
  return ReadBack();
}

void Gpu::KeepAsLayer() {
  MakeTarget(_renderer, _layer, _keptSize);
  CopyFrameRows(_layer, 0, _keptSize.y);
  _layerIsUpsideDown = _keptInWindow && _buffers->IsUpsideDown();
}

void Gpu::CopyLayer(const ClipRect& rect) {
  Clip(std::nullopt);
  const SDL_Rect to{rect.corner.x, rect.corner.y, rect.size.x, rect.size.y};
  SDL_Rect from = to;
  if (_layerIsUpsideDown) from.y = _layer.size.y - rect.corner.y - rect.size.y;
  if (SDL_RenderCopyEx(_renderer, _layer.texture, &from, &to, 0, nullptr,
                       _layerIsUpsideDown ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) != 0) {
    ThrowSdlError("Cannot copy a layer");
  }
  WaitEveryFewDraws();
}

void Gpu::DropLayer() { FreeTarget(_layer); }

bool Gpu::DrawInto(Target& target, glm::ivec2 size) {
  const bool made = MakeTarget(_renderer, target, size);
  DrawIntoTexture(_renderer, target.texture);
  return made;
}

void Gpu::Clip(const std::optional<ClipRect>& rect) {
  if (!rect) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  // SDL takes an empty rectangle for no clipping at all.
  const bool empty = rect->size.x <= 0 || rect->size.y <= 0;
  const SDL_Rect clip =
      empty ? SDL_Rect{-1, -1, 1, 1} : SDL_Rect{rect->corner.x, rect->corner.y, rect->size.x, rect->size.y};
  SDL_RenderSetClipRect(_renderer, &clip);
}

void Gpu::Fill(const ClipRect& rect, Rgba color) {
  Clip(std::nullopt);
  SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
  const SDL_Rect area{rect.corner.x, rect.corner.y, rect.size.x, rect.size.y};
  SDL_RenderFillRect(_renderer, &area);
  WaitEveryFewDraws();
}

void Gpu::Draw(const Texture* texture, std::span<const Vertex> triangles) {
  if (triangles.empty()) return;
  if (texture) {
    // What hides all that is under it need not be mixed with it.
    const bool hides = texture->_opaque && std::ranges::all_of(triangles, IsOpaque);
    SDL_SetTextureBlendMode(texture->_texture.get(), hides ? SDL_BLENDMODE_NONE : PremultipliedBlend());
  }
  if (SDL_RenderGeometry(_renderer, texture ? texture->_texture.get() : nullptr,
                         reinterpret_cast<const SDL_Vertex*>(triangles.data()), static_cast<int>(triangles.size()),
                         nullptr, 0) != 0) {
    ThrowSdlError("Cannot draw");
  }
  WaitEveryFewDraws();
}

void Gpu::WaitEveryFewDraws() {
  if (_waitsOften && ++_drawsUnwaited >= kDrawsBetweenWaits) Finish();
}

void Gpu::Finish() {
  SDL_RenderFlush(_renderer);
  FindGlFunction<decltype(glFinish)>("glFinish")();
  _drawsUnwaited = 0;
}

void Gpu::ReleaseLastFrame() {
  StopMoving();
  Finish();
}

void Gpu::ReturnFreedMemory() { malloc_trim(0); }

Image Gpu::ReadBack() {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
  Image image(size);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           size.x * static_cast<int>(sizeof(Rgba))) != 0) {
    ThrowSdlError("Cannot read the frame back");
  }
  return image;
}

}  // namespace platform
