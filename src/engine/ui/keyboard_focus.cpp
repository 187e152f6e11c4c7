#include "engine/ui/keyboard_focus.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace {

ScrollView* ScrollViewAround(const Node& node) {
  for (Node* above = node.Parent(); above; above = above->Parent()) {
    if (auto* const view = dynamic_cast<ScrollView*>(above)) return view;
  }
  return nullptr;
}

// The nearest form at or above the widget, or null.
KeyboardForm* FormOf(const Widget& widget) {
  for (Node* node = const_cast<Widget*>(&widget); node; node = node->Parent()) {
    if (KeyboardForm* const form = node->Find<KeyboardForm>()) return form;
  }
  return nullptr;
}

// What the pointer could reach of a widget: one that is only scrolled out of sight counts as uncovered.
bool IsUncovered(const Widget& widget) {
  const Widget* const view = ScrollViewAround(widget);
  const Widget& shown = view ? *view : widget;
  const Node* front = Input::WidgetAt(shown.CanvasRect().Center());
  while (front && front != &shown) front = front->Parent();
  return front != nullptr;
}

struct Walk {
  // Text fields outside forms take part only when Tab comes from a text field, as they always have.
  bool withLooseFields = false;
  std::vector<Widget*> stops;
  // The front form that can be dismissed.
  KeyboardForm* dismissable = nullptr;
};

void Collect(Node& node, bool inForm, Walk& walk) {
  if (!node.IsActive() || (node.IsWidget() && !static_cast<Widget&>(node).catchesInput)) return;
  if (KeyboardForm* const form = node.Find<KeyboardForm>()) {
    inForm = true;
    if (form->dismiss) walk.dismissable = form;
  }
  if (node.IsWidget()) {
    auto& widget = static_cast<Widget&>(node);
    const auto* const field = dynamic_cast<const TextInput*>(&widget);
    // The field being typed in stays in the round, so that Tab always leads on from it.
    const bool isTyping = field && field->HasFocus();
    if (widget.TakesFocus() && (inForm || (field && walk.withLooseFields)) &&
        (isTyping || (widget.HearsInput() && IsUncovered(widget.FocusShown())))) {
      walk.stops.push_back(&widget);
    }
  }
  for (Node* child : node.Children()) Collect(*child, inForm, walk);
}

Walk WalkScene() {
  Walk walk{.withLooseFields = TextInput::Typing() != nullptr};
  Collect(Scene::Instance->Root(), false, walk);
  return walk;
}

// The part of a widget that its ancestors' clips leave in sight, in canvas pixels.
Rect VisiblePart(const Widget& widget) {
  Rect visible = widget.CanvasRect();
  for (const Node* node = &widget; node; node = node->Parent()) {
    if (const auto clip = node->Clip()) visible = visible.Intersection(node->CanvasTransform().Bounds(*clip));
  }
  return visible;
}

// Draws the ring around the focused control, just in front of the canvas that holds it.
class FocusRingLayer final : public Canvas {
 public:
  FocusRingLayer() : ring_(Add<Image>(At::Box(0, 0, 0, 0).Named("focus_ring"))) {
    name = "keyboard_focus";
    catchesInput = false;
    ring_.SetActive(false);
  }

  std::optional<Rect> Clip() const override { return clip_; }

 private:
  void OnLateUpdate() override {
    const KeyboardFocus& focus = *KeyboardFocus::Instance;
    const Widget* const control = focus.ShowsRing() ? focus.Focused() : nullptr;
    const KeyboardForm* const form = control ? FormOf(*control) : nullptr;
    const Widget* const shown = control ? &control->FocusShown() : nullptr;
    const bool isReachable = form && form->ring && shown->IsActiveInHierarchy() && IsUncovered(*shown);
    const Rect visible = isReachable ? VisiblePart(*shown) : Rect();
    ring_.SetActive(!visible.IsEmpty());
    if (visible.IsEmpty()) return;

    const Vec2 outset(KeyboardFocus::kRingOutset);
    const Rect rect = shown->CanvasRect().Expanded(outset);
    // The ring may stand in the margin around a list, but not over the neighbours that a list scrolls under.
    clip_ = visible.Expanded(outset);
    ring_.SetPicture(form->ring);
    if (rect != shownRect_) {
      shownRect_ = rect;
      ring_.SetPlace(At::Box(rect.min.x, rect.min.y, rect.Size().x, rect.Size().y).Named("focus_ring"));
    }
    StandInFrontOf(*shown);
  }

  void StandInFrontOf(const Node& shown) {
    const Node* top = &shown;
    while (top->Parent() && top->Parent() != Parent()) top = top->Parent();
    const auto siblings = Parent()->Children();
    const auto at = std::ranges::find(siblings, top);
    if (at == siblings.end() || (at + 1 != siblings.end() && *(at + 1) == this)) return;
    const auto index = at - siblings.begin();
    const auto own = std::ranges::find(siblings, this) - siblings.begin();
    SetSiblingIndex(static_cast<int>(own < index ? index : index + 1));
  }

  Image& ring_;
  Rect shownRect_;
  Rect clip_;
};

}  // namespace

KeyboardFocus::KeyboardFocus() {
  Input::Instance->OnKeyboard.Connect(*this, &KeyboardFocus::OnKeyboard);
  Input::Instance->OnPress.Connect(*this, &KeyboardFocus::OnPress);
}

Widget* KeyboardFocus::Focused() const {
  if (focused_ && focused_->IsActiveInHierarchy()) return focused_.Get();
  if (behind_ && behind_->IsActiveInHierarchy()) return behind_.Get();
  return nullptr;
}

void KeyboardFocus::Pass(int step) {
  const std::vector<Widget*> stops = WalkScene().stops;
  TextInput* const typing = TextInput::Typing();
  Widget* const current = typing ? typing : Focused();
  if (stops.empty()) {
    if (typing) typing->Unfocus();
    return;
  }
  const auto own = std::ranges::find(stops, current);
  const auto count = std::ssize(stops);
  const auto index =
      own == stops.end() ? (step > 0 ? 0 : count - 1) : ((own - stops.begin() + step) % count + count) % count;
  // A window over the control takes the focus; the control gets it back once the window has gone.
  if (own == stops.end() && current) behind_ = current;
  MoveTo(*stops[static_cast<std::size_t>(index)]);
}

void KeyboardFocus::ScrollIntoView(const Widget& widget) {
  for (ScrollView* view = ScrollViewAround(widget); view; view = ScrollViewAround(*view)) {
    const float atEnd = view->OffsetOf(widget, Align::End);
    view->SetOffset(std::min(std::max(view->Offset(), atEnd), view->OffsetOf(widget, Align::Start)));
  }
}

void KeyboardFocus::OnKeyboard(const InputEvent& event) {
  // A field being typed in has the keys to itself: it leaves on Enter and Escape, and passes Tab on.
  if (event.kind != InputEvent::Kind::Key || TextInput::Typing()) return;
  Widget* const current = Focused();
  // Outside forms the keys stay with the text fields.
  if (current && !FormOf(*current)) return;
  const Walk walk = WalkScene();
  if (current && std::ranges::find(walk.stops, current) != walk.stops.end() && current->OnKey(event.key)) {
    return ShowRing();
  }
  if (event.key == Key::Tab || event.key == Key::BackTab) return Pass(event.key == Key::Tab ? 1 : -1);
  if (event.key == Key::Escape && walk.dismissable) {
    ShowRing();
    walk.dismissable->dismiss();
  }
}

void KeyboardFocus::OnPress() {
  showsRing_ = false;
  auto* const pressed = dynamic_cast<Widget*>(Input::PressTargetAt(Input::PointerPosition()));
  // Lists and other overlays outside the forms leave the focus where it is.
  const KeyboardForm* const form = pressed ? FormOf(*pressed) : nullptr;
  if (!form) return;
  behind_ = nullptr;
  focused_ = pressed->TakesFocus() ? pressed : nullptr;
}

void KeyboardFocus::MoveTo(Widget& control) {
  ScrollIntoView(control);
  focused_ = control;
  if (FormOf(control)) ShowRing();
  if (auto* const field = dynamic_cast<TextInput*>(&control)) return field->Focus();
  if (TextInput* const typing = TextInput::Typing()) typing->Unfocus();
}

void KeyboardFocus::ShowRing() {
  showsRing_ = true;
  if (!ringLayer_ && Scene::Instance) ringLayer_ = Scene::Instance->Root().Add<FocusRingLayer>();
}
