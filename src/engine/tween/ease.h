#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack };

// Maps progress from 0 to 1 onto the curve. The back curves leave that range on the way.
float Eased(Ease ease, float progress);
