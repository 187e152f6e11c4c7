/*
 * Walks a node tree and asks the raster cache for each look it knows, at the pixel size that look
 * would be drawn in. The scale handed down turns units into pixels until a widget is met. Below a
 * widget it becomes 1, since sizes there already count as pixels.
 */
#include "engine/utilities/preload.h"

#include "engine/particles/particles.h"
#include "engine/render/line.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

void PreloadOwnLook(const Node& node, float pixelsPerUnit) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    RasterCache::Preload(sprite->picture, sprite->size * pixelsPerUnit, sprite->paint);
  } else if (const auto* line = dynamic_cast<const Line*>(&node); line && line->picture) {
    const Vec2 shape = line->picture.Size();
    // The picture's height becomes the line's width, and its shape is kept: 200 by 50, with width
    // 0.25 and 100 pixels a unit, gives 100 by 25.
    RasterCache::Preload(line->picture, shape * (line->width * pixelsPerUnit / shape.y), line->paint);
  } else if (const auto* image = dynamic_cast<const Image*>(&node)) {
    // One that is switched off may not have been laid out yet.
    RasterCache::Preload(image->GetPicture(), glm::max(image->Size(), image->GetPlace().size), image->paint);
  } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
    RasterCache::Preload(label->Text(), label->Style());
  } else if (const auto* particles = dynamic_cast<const Particles*>(&node)) {
    particles->Effect().Preload();
  }
}

}  // namespace

void PreloadLooks(const Node& root, float pixelsPerUnit) {
  if (!RasterCache::Instance) return;
  PreloadOwnLook(root, pixelsPerUnit);
  for (const Node* child : root.Children()) PreloadLooks(*child, root.IsWidget() ? 1 : pixelsPerUnit);
}
