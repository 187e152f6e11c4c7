#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

// The colours in which a picture is rasterised. `White` is its silhouette.
enum class PictureTone { Natural, Grey, White };

// Rasterises a picture that many pixels wide. The height follows from its shape, rounded up. Throws when the file
// cannot be drawn.
Bitmap RasterisePicture(Picture picture, int width, PictureTone tone);
