#pragma once

// Rasterises the match's cards and whatever can show on a cell or a hand slot, so that none of it costs a frame later.
void PreloadCellPictures();
