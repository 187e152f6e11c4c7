#include "harness/inspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/label.h"
#include "harness/scene_search.h"
#include "shell/theme.h"

namespace {

bool ShowsKeysOnPurpose(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const auto* const widget = dynamic_cast<const Widget*>(at); widget && widget->showsKeys) return true;
  }
  return false;
}

// Empty when all is well.
std::string_view FaultOf(const Label& label) {
  if (label.Text().find("_Key") != std::string::npos && !ShowsKeysOnPurpose(label)) return "RAW KEY";
  if (label.Text().find("{0}") != std::string::npos) return "UNFILLED PLACEHOLDER";
  return label.Fits() ? "" : "DOES NOT FIT";
}

// A text may be set small on purpose, but one that had to shrink to fit should stay as large as the body text.
// Not yet a fault: a few labels still shrink below it in some languages, and `tree` points them out.
std::string ShrinkNote(const Label& label) {
  const float smallest = std::min(label.Style().size, Theme::kBody.size);
  return label.ShownSize() < smallest - 0.5f ? fmt::format("SHRUNK TO {:.0f} PX", label.ShownSize()) : "";
}

int CountNamedAncestors(const Node& node) {
  int count = 0;
  for (const Node* above = node.Parent(); above; above = above->Parent()) count += !above->name.empty();
  return count;
}

std::string DescribeRect(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
}

}  // namespace

std::string DescribeScene() {
  std::string text;
  for (const VisibleNode& visible : VisibleNodes()) {
    Node& node = *visible.node;
    const auto* const label = dynamic_cast<const Label*>(&node);
    if (node.name.empty() && (!label || label->Text().empty())) continue;

    text.append(2 * static_cast<std::size_t>(CountNamedAncestors(node)), ' ');
    text += fmt::format("{} [{}]", node.name.empty() ? "-" : node.name, DescribeRect(visible.rect));
    if (IsPressable(node)) text += PointReaching(visible) ? " (tappable)" : " (blocked)";
    if (label) text += fmt::format(" {:?}", label->Text());
    if (label && !FaultOf(*label).empty()) text += fmt::format(" <-- {}", FaultOf(*label));
    if (label && FaultOf(*label).empty() && !ShrinkNote(*label).empty())
      text += fmt::format(" <-- {}", ShrinkNote(*label));
    text += '\n';
  }
  return text;
}

std::vector<std::string> TextFaults() {
  std::vector<std::string> faults;
  for (const VisibleNode& visible : VisibleNodes()) {
    const auto* const label = dynamic_cast<const Label*>(visible.node);
    if (!label || FaultOf(*label).empty()) continue;
    faults.push_back(
        fmt::format("{}: {:?} in {} [{}]", FaultOf(*label), label->Text(), PathOf(*label), DescribeRect(visible.rect)));
  }
  return faults;
}
