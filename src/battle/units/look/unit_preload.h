#pragma once

// Rasterises everything that units show, so that nothing has to be once the match runs.
void PreloadUnitPictures();
