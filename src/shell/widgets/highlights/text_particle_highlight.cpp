/*
 * Spreads a few particle sources over the width of a label's text and starts or stops them
 * together. `SetHighlight` and `OnEnable` both start them through the same delayed routine, so a
 * new start replaces a pending one.
 */
#include "shell/widgets/highlights/text_particle_highlight.h"

#include "engine/ui/layout.h"

namespace UI::CustomElements {

namespace {

// Where the sources stand along the text.
constexpr float kSources[] = {0.15f, 0.5f, 0.85f};

}  // namespace

TextParticleHighlight::TextParticleHighlight(Label& label, std::string_view effect)
    : txt(label), rect(label.Add(Place{.anchor = {ShareOf(label.Style().align), 0.5f}, .size = {0, 0}})) {
  for (const float along : kSources) {
    // The anchor is a share of `rect`, so the sources move with its width: at 200 the first stands
    // at 30.
    particles.push_back(rect->Add(Place{.anchor = {along, 0.5f}, .size = {0, 0}}).Add<Particles>(effect));
  }
}

void TextParticleHighlight::SetHighlight(bool on) {
  _enabled = on;
  // A text that is too long shrinks into its label.
  rect->SetWidth(std::min(txt->PreferredSize(kUnlimited).x, txt->Size().x));
  // Otherwise a start still pending from this frame would play the sources after they were
  // switched off.
  delayedPlay_.Stop();
  if (!on) {
    for (const Handle<Particles>& source : particles) source->Stop();
  } else if (Host().IsActiveInHierarchy()) {
    Restart(delayedPlay_, PlayInNextFrame());
  }
}

void TextParticleHighlight::OnEnable() {
  // Makes up for a `SetHighlight(true)` that came while the host was inactive and so started
  // nothing.
  if (_enabled) Restart(delayedPlay_, PlayInNextFrame());
}

Routine TextParticleHighlight::PlayInNextFrame() {
  co_await NextFrame();
  for (const Handle<Particles>& source : particles) source->Play();
}

}  // namespace UI::CustomElements
