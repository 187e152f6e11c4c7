/*
 * Draws a small scene through the SDL renderer and checks colours in the frame read back, then
 * turns SDL events into the game's input events. Drawing and clicking share one mapping: the frame
 * shows where the canvas lies in the window, and the inverse of that mapping brings a click back
 * to canvas units.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/window/sdl_renderer.h"
#include "engine/window/window_events.h"
#include "support/engine_test.h"

namespace {

using WindowTest = EngineTest;

std::uint32_t ColorAt(const SDL_Surface& frame, int x, int y) {
  // Rows lie pitch bytes apart, which may be more than three bytes per pixel add up to, so y steps
  // by pitch.
  const std::uint8_t* const rgb = static_cast<const std::uint8_t*>(frame.pixels) +
                                  static_cast<std::ptrdiff_t>(y) * frame.pitch + static_cast<std::ptrdiff_t>(x) * 3;
  return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
}

TEST_F(WindowTest, AWideWindowShowsTheCanvasOnInkWithoutSeamsOrFringes) {
  Canvas& canvas = root.Add<Canvas>();
  canvas.Add<ColorBox>(At::Center(2000, 2000), Color::Hex(0x0000ff));
  canvas.Add<Image>(At::TopLeft(200, 200), "ui/pill", Color::Hex(0xff0000)).paint.additive = true;
  canvas.Add<ColorBox>(At::Center(600, 600), Color::White());
  Image& turned = canvas.Add<Image>(At::Center(301, 153), "ui/pill");
  turned.SetLocalRotation(31);
  turned.SetLocalScale({-1, turned.LocalScale().y});

  // The canvas appears at half size, 360 of the 560 columns, so ink fills 100 columns on each side
  // and blue runs from 100 to 459.
  SdlRenderer renderer(560, 640);
  renderer.DrawScene();
  const SdlPointer<SDL_Surface> frame = renderer.ReadPixels();
  EXPECT_EQ(ColorAt(*frame, 99, 320), 0x26143f);
  EXPECT_EQ(ColorAt(*frame, 100, 320), 0x0000ff);
  EXPECT_EQ(ColorAt(*frame, 459, 320), 0x0000ff);
  EXPECT_EQ(ColorAt(*frame, 460, 320), 0x26143f);
  // Red added to the blue beneath gives 0xff00ff; plain blending would hide the blue.
  for (int y = 20; y < 80; ++y) {
    for (int x = 102; x < 198; ++x) ASSERT_EQ(ColorAt(*frame, x, y), 0xff00ff) << x << ", " << y;
  }
  // White on white must leave no trace.
  for (int y = 200; y < 440; ++y) {
    for (int x = 160; x < 400; ++x) ASSERT_GE(ColorAt(*frame, x, y), 0xfe0000) << x << ", " << y;
  }

  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 600}};
  // Takes off the margin, then the scale: x is (150 - 100) * 2 = 100, y is 600 * 2 = 1200.
  const Affine toCanvas = renderer.CanvasToDesktop().Inverse();
  EXPECT_EQ(ToInputEvent(click, toCanvas).value().position, Vec2(100, 1200));
  click.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(ToInputEvent(click, toCanvas));
}

TEST_F(WindowTest, TheWindowReportsTheHeldLettersGoingDownAndUp) {
  SDL_Event down{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_f}}};
  SDL_Event up{.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_f}}};
  const InputEvent pressed = ToInputEvent(down, Affine()).value();
  const InputEvent released = ToInputEvent(up, Affine()).value();
  EXPECT_EQ(pressed.kind, InputEvent::Kind::Key);
  EXPECT_EQ(released.kind, InputEvent::Kind::KeyUp);
  EXPECT_EQ(pressed.key, Key::F);
  EXPECT_EQ(released.key, Key::F);
  up.key.keysym.sym = SDLK_q;
  EXPECT_FALSE(ToInputEvent(up, Affine()));
}

}  // namespace
