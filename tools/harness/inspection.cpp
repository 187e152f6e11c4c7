#include "harness/inspection.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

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

// The labels that are smaller than the body text by design, each by the name of a node at or around it, with why.
// Every other label that shows below the body text's size, set so or shrunk to fit, is a fault. None is small on
// purpose today; a new entry needs a reason that a player would accept.
struct SmallOnPurpose {
  std::string_view name;
  std::string_view why;
};
constexpr std::array<SmallOnPurpose, 0> kSmallOnPurpose{};

bool IsSmallOnPurpose(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (std::ranges::any_of(kSmallOnPurpose, [at](const SmallOnPurpose& small) { return at->name == small.name; })) {
      return true;
    }
  }
  return false;
}

// A caption faded out to nothing, as on a tab that is not chosen, is not read.
std::string SmallNote(const Label& label) {
  if (label.color.a < 0.01f || label.Text().empty()) return "";
  const float shown = label.ShownSize();
  if (shown >= Theme::kBody.size - 0.5f || IsSmallOnPurpose(label)) return "";
  return fmt::format("{} {:.0f} PX", shown < label.Style().size - 0.5f ? "SHRUNK TO" : "SET AT", shown);
}

bool IsWithinAny(const Node& node, const std::vector<std::string>& names) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (std::find(names.begin(), names.end(), at->name) != names.end()) return true;
  }
  return false;
}

// Empty when all is well.
std::string FaultOf(const Label& label, const std::vector<std::string>& mayShrink = {}) {
  if (label.Text().find("_Key") != std::string::npos && !ShowsKeysOnPurpose(label)) return "RAW KEY";
  if (label.Text().find("{0}") != std::string::npos) return "UNFILLED PLACEHOLDER";
  if (!label.Fits()) return "DOES NOT FIT";
  return IsWithinAny(label, mayShrink) ? "" : SmallNote(label);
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
    if (label) {
      if (const std::string fault = FaultOf(*label); !fault.empty()) text += fmt::format(" <-- {}", fault);
    }
    text += '\n';
  }
  return text;
}

std::vector<std::string> TextFaults(const std::vector<std::string>& mayShrink) {
  std::vector<std::string> faults;
  for (const VisibleNode& visible : VisibleNodes()) {
    const auto* const label = dynamic_cast<const Label*>(visible.node);
    if (!label) continue;
    const std::string fault = FaultOf(*label, mayShrink);
    if (fault.empty()) continue;
    faults.push_back(
        fmt::format("{}: {:?} in {} [{}]", fault, label->Text(), PathOf(*label), DescribeRect(visible.rect)));
  }
  return faults;
}
