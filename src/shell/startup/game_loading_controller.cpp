/*
 * Runs the start-up sequence as a chain: the constructor builds the logo group and a hidden
 * loading group, the logo clip's last event starts the cross-fade, and the end of the cross-fade
 * asks the scene for the builder kept since construction. Each step is started by the one before
 * it, so the main scene is not requested until the loading view has faded in.
 */
#include "shell/startup/game_loading_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "shell/startup/loading_view.h"
#include "shell/theme.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kLogoTime = 1.3f;
constexpr float kTransitionTime = 0.6f;

}  // namespace

GameLoadingController::GameLoadingController(Scene::Builder mainScene) : mainScene_(std::move(mainScene)) {
  Add<Image>(At::Fill(), "ui/page");
  companyLogoCg_ = &Add<PanelGroup>();
  BuildLogo();

  loadingCg_ = &Add<PanelGroup>();
  loadingCg_->Add<TitleBackdrop>(At::Fill());
  loadingCg_->Add<LoadingView>(At::Fill());
  loadingCg_->SetShown(false);
}

void GameLoadingController::BuildLogo() {
  auto& column = companyLogoCg_->Add<Column>(At::Center().Named("logo"), Theme::kMargin);
  auto& emblem = column.Add(At::Size(300, 300));
  emblem.Add<Sunburst>(At::Center(680, 680));
  emblem.Add<Image>(At::Fill(), "brand/studio");
  auto& studio = column.Add<Label>(At::Size(), "Mergehold Games", Theme::kTitle.Sized(56));

  auto& animator = Attach<Animator>();
  // The emblem is at full size by 0.5 s and the name is opaque by 0.7 s, so both rest for 0.6 s
  // before the event at 1.3 s.
  animator.AddClip("Show", kLogoTime)
      .Scale(emblem, {{0, 0}, {0.5f, 1, Ease::OutBack}})
      .Opacity(studio, {{0.3f, 0}, {0.7f, 1}})
      .Event(kLogoTime, [this] { OnCompanyLogoShown(); });
  animator.Play("Show");
}

void GameLoadingController::OnCompanyLogoShown() { Start(Transition(companyLogoCg_, loadingCg_, true)); }

Routine GameLoadingController::Transition(PanelGroup* from, PanelGroup* to, bool startLoading) {
  if (from == to) co_return;
  // The fades run one after the other, 0.3 s each. Without `from` the first is skipped; without
  // `to` the routine ends before any loading.
  if (from) co_await from->FadeTo(false, kTransitionTime / 2);
  if (!to) co_return;
  co_await to->FadeTo(true, kTransitionTime / 2);
  if (startLoading) StartLoading();
}

void GameLoadingController::StartLoading() { Scene::Instance->Load(mainScene_); }
