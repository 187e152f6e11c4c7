#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/sdl_pointer.h"

// Where the canvas lies in a window: as large as fits, in the middle, on whole pixels.
struct Letterbox {
  explicit Letterbox(Vec2 windowPixels);

  float scale;
  Vec2 corner;
};

// An SDL window with its renderer, which draws the scene. Nothing else touches the graphics card.
class SdlRenderer final : private TextureStore {
 public:
  // Both throw when they fail. The first opens a resizable window that fits the desktop.
  explicit SdlRenderer(const std::string& title);
  SdlRenderer(int width, int height);

  void DrawScene();
  void Present() { SDL_RenderPresent(renderer_.get()); }
  // What has been drawn and not yet presented.
  SdlPointer<SDL_Surface> ReadPixels();

  // Between canvas pixels and the points in which the desktop measures the window and the pointer.
  Affine CanvasToDesktop() const;
  // In window pixels.
  Vec2 OutputSize() const;
  // Frames a second.
  int RefreshRate() const;

 private:
  // SDL's video system, for as long as this exists.
  struct Video {
    explicit Video(bool isOffscreen);
    Video(const Video&) = delete;
    ~Video();
  };

  void CreateTexture(int width, int height) override;
  void WriteTexture(int texture, int x, int y, const Bitmap& bitmap) override;
  void DestroyTextures() override { textures_.clear(); }

  void Open(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags);
  void DrawBatch(const Mesh::Batch& batch);

  Video video_;
  SdlPointer<SDL_Window> window_;
  SdlPointer<SDL_Renderer> renderer_;
  std::vector<SdlPointer<SDL_Texture>> textures_;
  std::vector<int> quadIndices_;
  std::unique_ptr<DrawList> drawList_;
};
