#pragma once

// Covers the menus with the special offers as the shop page shows them, at the top of a list.
void OpenOffersPage();
