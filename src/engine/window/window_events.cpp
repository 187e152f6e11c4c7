/*
 * Translates one SDL event into at most one input event, without keeping any state. Pointer
 * positions go through the given transform to the canvas; keys go through a table, after a check
 * for the paste shortcuts.
 */
#include "engine/window/window_events.h"

#include "engine/render/sdl_pointer.h"

namespace {

using Kind = InputEvent::Kind;

// Keys that are not listed give no input event. Several codes may share a key, as both Enter keys
// do.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_d, Key::D},
    {SDLK_f, Key::F},
    {SDLK_SPACE, Key::Space},
};

bool IsPaste(const SDL_Keysym& key) {
  // On a Cyrillic keyboard no key is called V, so its place counts too.
  const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
  return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::optional<InputEvent> FromKey(const SDL_Keysym& pressed) {
  // Pasting arrives as text, just as if it had been typed. SDL allocates the clipboard's text, and
  // the pointer frees it.
  if (IsPaste(pressed)) return InputEvent{.kind = Kind::Text, .text = SdlPointer<char>(SDL_GetClipboardText()).get()};
  for (const auto& [code, key] : kKeys) {
    if (code != pressed.sym) continue;
    return InputEvent{.kind = Kind::Key, .key = key == Key::Tab && (pressed.mod & KMOD_SHIFT) ? Key::BackTab : key};
  }
  return std::nullopt;
}

std::optional<InputEvent> FromReleasedKey(const SDL_Keysym& released) {
  for (const auto& [code, key] : kKeys) {
    if (code == released.sym) return InputEvent{.kind = Kind::KeyUp, .key = key};
  }
  return std::nullopt;
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, const Affine& desktopToCanvas) {
  const auto at = [&](int x, int y) { return desktopToCanvas.Point(Vec2(x, y)); };
  switch (event.type) {
    case SDL_MOUSEMOTION: return InputEvent{Kind::Move, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                        at(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      // SDL counts scrolling away from the user as positive. The sign is turned, so one notch
      // towards the user gives 1.
      return InputEvent{Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY};
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
    case SDL_KEYDOWN: return FromKey(event.key.keysym);
    case SDL_KEYUP: return FromReleasedKey(event.key.keysym);
    default: return std::nullopt;
  }
}
