#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/raster_cache.h"

class Node;

// Turns the scene into the batches of one frame. It needs no renderer, and allocates nothing once it has seen a
// frame as heavy.
class DrawList {
 public:
  // Without a store for the pixels, the frame can be measured but not shown.
  explicit DrawList(TextureStore* store = nullptr) : rasters_(store) {}

  // `scale` is window pixels to one canvas pixel.
  void Build(const Node& root, float scale = 1);

  const Mesh& GetMesh() const { return mesh_; }
  int DrawCalls() const { return static_cast<int>(mesh_.Batches().size()); }
  // Since this list was created.
  int PicturesRasterised() const { return rasters_.PicturesRasterised(); }

 private:
  struct Item {
    const Node* node;
    Painter::State state;
  };
  // An item's turn to be drawn.
  struct Turn {
    int sortingOrder;
    int item;

    auto operator<=>(const Turn&) const = default;
  };

  void Collect(const Node& node, const Painter::State& parent, int sortingOrder);

  RasterCache rasters_;
  Mesh mesh_;
  std::vector<Item> items_;
  std::vector<Turn> turns_;
};
