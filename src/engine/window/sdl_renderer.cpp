/*
 * Opens an SDL window, on the desktop or offscreen, and draws the scene into it with a border
 * around the canvas. The draw list gets this object as its store of textures, and each batch names
 * its texture by the index in that store. DrawScene must come before ReadPixels or Present. The
 * members' order matters: they go in reverse, so the textures, the renderer and the window are
 * gone before SDL's video system stops.
 */
#include "engine/window/sdl_renderer.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

#ifdef MERGEHOLD_SANITIZE
#include <sanitizer/lsan_interface.h>

// The graphics driver keeps memory in its own variables, which would count as leaked once it was unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) { return 0; }
#endif

namespace {

// What the graphics driver allocates while one of these exists is not reported as a leak.
struct DriverAllocations {
#ifdef MERGEHOLD_SANITIZE
  __lsan::ScopedDisabler disabler;
#endif
};

constexpr SDL_Color kBorder{0x26, 0x14, 0x3f, 0xff};
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr float kSmallestScale = 0.25f;
constexpr int kUsualRefreshRate = 60;

// Without a display SDL falls back to one of these and reports no error.
bool IsBlind(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// Letterbox finds the scale here too. For a canvas of 1000 by 2000 on a desktop of 1920 by 1080,
// the height decides: 1080 * 0.92 / 2000 is about 0.497, so the window gets 497 by 994.
Vec2 SizeOnDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Canvas::kSize;
  const float scale = Letterbox(Vec2(desktop.w, desktop.h) * kShareOfDesktop).scale;
  return glm::round(Canvas::kSize * std::max(scale, kSmallestScale));
}

}  // namespace

// The smaller ratio wins, so that both sides fit. A canvas of 1000 by 2000 in a window of 800 by
// 1000 gets scale 0.5 and corner (150, 0). Raising the size to at least 1 keeps the scale above
// zero for an empty window.
Letterbox::Letterbox(Vec2 windowPixels) {
  const Vec2 fit = glm::max(windowPixels, Vec2(1)) / Canvas::kSize;
  scale = std::min(fit.x, fit.y);
  corner = glm::floor((windowPixels - glm::round(Canvas::kSize * scale)) / 2.0f);
}

SdlRenderer::Video::Video(bool isOffscreen) {
  Fonts::CheckInstalled();
  [[maybe_unused]] const DriverAllocations allocations;
  if (isOffscreen) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise turn an interrupt or a termination signal into a quit event. This way
    // they keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work without that folder, and trying it prints an error of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The choice of driver holds for this start only, whether or not it worked.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (isOffscreen && !hasStarted) ThrowSdlError("cannot draw without a display");
  if (isOffscreen || (hasStarted && !IsBlind(SDL_GetCurrentVideoDriver()))) return;
  // A constructor that throws gets no destructor call, so the video system has to be stopped here.
  if (hasStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("there is no display to open a window on");
}

SdlRenderer::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlRenderer::SdlRenderer(const std::string& title) : video_(false) {
  const glm::ivec2 size = SizeOnDesktop();
  Open(title, size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
  const glm::ivec2 smallest = Canvas::kSize * kSmallestScale;
  SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
}

SdlRenderer::SdlRenderer(int width, int height) : video_(true) { Open("", width, height, 0, 0); }

void SdlRenderer::Open(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags) {
  {
    [[maybe_unused]] const DriverAllocations allocations;
    // By default SDL asks an X11 window manager to bypass the compositor for its windows. The hint
    // is read when the window is created, so it has to come first.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   windowFlags | SDL_WINDOW_OPENGL));
    if (!window_) ThrowSdlError("cannot open a window");
    // Never SDL's software renderer, which crashes on large turned or mirrored quads.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags | SDL_RENDERER_ACCELERATED));
    if (!renderer_) ThrowSdlError("cannot draw with OpenGL");
  }
  // The base is private, so the conversion has to happen here. Inside make_unique it would not
  // compile.
  drawList_ = std::make_unique<DrawList>(static_cast<TextureStore*>(this));
}

void SdlRenderer::DrawScene() {
  const Vec2 output = OutputSize();
  const Letterbox letterbox(output);
  drawList_->Build(Scene::Instance->Root(), letterbox.scale);

  SDL_RenderSetViewport(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), kBorder.r, kBorder.g, kBorder.b, kBorder.a);
  SDL_RenderClear(renderer_.get());
  const glm::ivec2 corner = letterbox.corner;
  const glm::ivec2 size = glm::round(Canvas::kSize * letterbox.scale);
  const SDL_Rect canvas{corner.x, corner.y, size.x, size.y};
  // The viewport moves the origin to the canvas's corner and cuts off what sticks out, so the
  // vertices need no offset and the border stays clear.
  SDL_RenderSetViewport(renderer_.get(), &canvas);
  for (const Mesh::Batch& batch : drawList_->GetMesh().Batches()) DrawBatch(batch);
  // ReadPixels makes its surface for the whole output, so the canvas's viewport must not stay set.
  SDL_RenderSetViewport(renderer_.get(), nullptr);
}

SdlPointer<SDL_Surface> SdlRenderer::ReadPixels() {
  const glm::ivec2 size = OutputSize();
  SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  if (!surface ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
    ThrowSdlError("cannot read the frame");
  }
  return surface;
}

// The right factor applies first: canvas to window pixels, then those to points. With a canvas of
// 1000 by 2000, an output of 1000 by 1000 and a window of 500 by 500 points, the canvas's bottom
// right corner goes to (750, 1000) and then to (375, 500).
Affine SdlRenderer::CanvasToDesktop() const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  const Vec2 output = glm::max(OutputSize(), Vec2(1));
  const Letterbox letterbox(output);
  return Affine::Of({}, 0, Vec2(points) / output) * Affine::Of(letterbox.corner, 0, Vec2(letterbox.scale));
}

int SdlRenderer::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool isKnown = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0;
  return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void SdlRenderer::CreateTexture(int width, int height) {
  SdlPointer<SDL_Texture> texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) ThrowSdlError("cannot create a texture");
  // The colours are taken as already multiplied by their alpha. Half-transparent white is stored
  // as 0.5 throughout and gives 0.5 over black; SDL's usual blending would multiply again and give
  // 0.25.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_SetTextureBlendMode(texture.get(), premultiplied);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  textures_.push_back(std::move(texture));
}

void SdlRenderer::WriteTexture(int texture, int x, int y, const Bitmap& bitmap) {
  const SDL_Rect rect{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(textures_[texture].get(), &rect, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
}

Vec2 SdlRenderer::OutputSize() const {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

// Splits each four vertices into two triangles, so a batch must hold whole quads. The indices
// count from the batch's first vertex, which lets one list serve every batch; it only grows. Eight
// vertices use 0 1 2 0 2 3 4 5 6 4 6 7.
void SdlRenderer::DrawBatch(const Mesh::Batch& batch) {
  constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};
  const std::size_t indexCount = batch.vertexCount / 4 * kTwoTriangles.size();
  while (quadIndices_.size() < indexCount) {
    const auto firstCorner = static_cast<int>(quadIndices_.size() / kTwoTriangles.size() * 4);
    for (const int corner : kTwoTriangles) quadIndices_.push_back(firstCorner + corner);
  }
  constexpr int kStride = sizeof(Mesh::Vertex);
  const Mesh::Vertex& first = drawList_->GetMesh().Vertices()[batch.firstVertex];
  SDL_RenderGeometryRaw(renderer_.get(), textures_[batch.texture].get(), &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                        batch.vertexCount, quadIndices_.data(), static_cast<int>(indexCount), sizeof(int));
}
