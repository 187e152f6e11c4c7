#pragma once

class Node;

// Rasterises ahead of need whatever the sprites, bands, images, labels and particles at and below `root` would draw
// as they are now, also those that are switched off. `pixelsPerUnit` is of the space that `root` stands in.
void PreloadLooks(const Node& root, float pixelsPerUnit);
