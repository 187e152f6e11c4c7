/*
 * Passes drags on to the scroll view only while the shared `DeadzonePassed` is false.
 */
#include "shell/widgets/advanced_scroll_rect.h"

#include "core/reset_each_run.h"

namespace {

const ResetEachRun reset(AdvancedScrollRect::DeadzonePassed);

}  // namespace

void AdvancedScrollRect::OnDrag(const PointerEvent& event) {
  if (!DeadzonePassed) ScrollView::OnDrag(event);
}
