#pragma once

// Each tells the player when the crystals do not suffice.
[[nodiscard]] bool CheckCrystals(int price);
[[nodiscard]] bool TrySpendCrystals(int price);
