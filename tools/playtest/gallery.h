#pragma once

// Covers the menus with a page that holds one of every widget of the kit.
void OpenGallery();
