/*
 * Shows a cell's web at once or after a throw, and hides it at once or after a closing clip. The
 * web is a single sprite, built on first showing and then switched on and off through its
 * animator's host. Showing and hiding both first stop the delayed switch-off, which would
 * otherwise hit a web that has just come back.
 */
#include "battle/cells/look/cell_web_handler.h"

#include "battle/cells/animations/animations_controller.h"
#include "battle/cells/cell.h"
#include "battle/cells/look/cell_depths.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "shell/theme.h"

namespace {

constexpr float kAppearTime = 0.22f;
constexpr float kHideAnimationDuration = 0.3f;

}  // namespace

void CellWebHandler::PlayWebCastAnimation(const Cell* webSource, bool instant) {
  currentDelayedAction_.Stop();
  if (instant || !webSource) return ShowWeb();
  AnimationsController::Instance->PlayWebThrowAnimation(*webSource, cell_, [this] {
    // A merge may have torn the web off meanwhile, and nothing would hide it again.
    if (!cell_.IsEmpty() && cell_.HasWeb()) ShowWeb();
  });
}

void CellWebHandler::HideWeb(bool instant) {
  currentDelayedAction_.Stop();
  if (!IsWebShown()) return;
  if (instant) return webAnimator_->Host().SetActive(false);
  webAnimator_->Play("WebHide");
  // The clip only fades the web out, so this routine switches the node off after the same
  // duration. Until then IsWebShown still returns true.
  currentDelayedAction_ = Start(HideAfterAnimation());
}

bool CellWebHandler::IsWebShown() const { return webAnimator_ && webAnimator_->Host().IsActive(); }

void CellWebHandler::BuildWeb() {
  Sprite& web = Add<Sprite>("cells/web", Cell::kSize);
  web.sortingOrder = CellDepth::kCovers;
  webAnimator_ = &web.Attach<Animator>();
  // The single opacity key restores full opacity, since WebHide leaves the web at zero.
  webAnimator_->AddClip("WebAppear", kAppearTime)
      .Scale(web, {{0, 0.5f}, {kAppearTime, 1, Ease::OutBack}})
      .Opacity(web, {{0, 1}});
  webAnimator_->AddClip("WebHide", kHideAnimationDuration)
      .Scale(web, {{0, 1}, {kHideAnimationDuration, 1.3f}})
      .Opacity(web, {{0, 1}, {kHideAnimationDuration, 0}});
}

void CellWebHandler::ShowWeb() {
  if (!webAnimator_) BuildWeb();
  Node& web = webAnimator_->Host();
  // The colour is chosen anew on each showing, because the same sprite serves both kinds of web.
  web.color = cell_.BlackWidowDebuffActive ? Color::White() : Theme::kValueColor;
  web.SetActive(true);
  webAnimator_->Play("WebAppear");
}

Routine CellWebHandler::HideAfterAnimation() {
  co_await Seconds(kHideAnimationDuration);
  webAnimator_->Host().SetActive(false);
}
