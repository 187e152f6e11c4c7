/*
 * Builds the parts that the end screens share and takes them from entry to exit. A variant's
 * constructor adds rows and calls AddClips, which records an entry and an exit clip over them. Its
 * PlayAnimation fills the rows and calls Enter, which plays the entry and remembers the name of
 * the matching exit. ContinueClick plays that exit, whose last event raises OnAnimationEnded to
 * close the screen and send the rewards off. Enter also resets what an exit has changed, so one
 * object can be shown again and again.
 */
#include "battle/ui/results/game_end_animation.h"

#include "battle/game.h"
#include "battle/test_bench/test_controller.h"
#include "battle/ui/results/participant_panel.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/screen_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/ribbon.h"
#include "shell/widgets/sunburst.h"

namespace Interface {

namespace {

constexpr float kPageWidth = 672;
constexpr float kRowGap = 14;
constexpr float kHeadlineHeight = 290;
constexpr float kBackdropAlpha = 0.93f;
constexpr Color kWinLight = Color::Hex(0x9440ee);
constexpr Color kWinRays = Color::Hex(0xf08cff).WithAlpha(0.45f);
constexpr Color kLossLight = Color::Hex(0x3a3f9c);

// The entry, in seconds.
constexpr float kFadeTime = 0.3f;
constexpr float kPopTime = 0.35f;
constexpr float kCrestAt = 0.15f;
constexpr float kTitleAt = 0.3f;
constexpr float kFirstRowAt = 0.45f;
constexpr float kRowInterval = 0.12f;
constexpr float kButtonAt = 1.1f;
constexpr float kExitTime = 0.35f;

void PopIn(Clip& clip, Node& part, float at, Ease ease) { clip.Scale(part, {{at, 0}, {at + kPopTime, 1, ease}}); }

// At most one call is made: a running tutorial comes before the queued additional one, and that
// before the queued daily rewards.
void HandOverToTutorial() {
  if (TutorialController::IsActive) {
    TutorialController::OnWin();
  } else if (TutorialController::AdditionalTutorialQueued) {
    TutorialController::CancelledOrFinishedPVEGame();
  } else if (TutorialController::DailyRewardsTutorialQueued) {
    TutorialController::CancelledOrFinishedSoloGame();
  }
}

}  // namespace

GameEndAnimation::GameEndAnimation() : _animator(&Attach<Animator>()) {
  name = "result";
  blocksPointer = true;
  // The backdrop lies beside the page, not around it, so the exit can shrink the page while the
  // backdrop only fades.
  backdrop_ = &Add<ColorBox>(At::Fill(), Theme::kDim.WithAlpha(kBackdropAlpha));

  page_ = &Add<Column>(At::Center(kPageWidth, kAuto), kRowGap);
  AddHeadline(*page_);
  // The column is still empty, but it has its place before the button now, so rows that a variant
  // adds later land between headline and button.
  rows_ = &page_->Add<Column>(At::Size(kFill, kAuto), kRowGap);
  // The button springs when pressed, so the entry scales a holder.
  continue_ = &page_->Add(At::Size(380, 108).Margin({0, 10}));
  continue_->Add<TextButton>(At::Fill().Named("continue"), Theme::kMainButton, "Continue_Key", 42)
      .OnClick.Connect(*this, &GameEndAnimation::ContinueClick);
  confetti_ = &Add(At::Top(0, 0).Offset(0, 420)).Add<Particles>("common/confetti");
  SetActive(false);
}

void GameEndAnimation::AddBackgrounds(Widget& crest) {
  constexpr float kLightSize = 400;
  winBg = &crest.Add<Image>(At::Center(kLightSize, kLightSize).Named("win_background"), "fx/glow", kWinLight);
  // The rays are a child of the winning light: they grow with its scale and vanish when Enter
  // switches it off.
  winBg->Add<Sunburst>(At::Fill(kLightSize / 8), kWinRays);
  lossBg = &crest.Add<Image>(At::Center(kLightSize, kLightSize).Named("loss_background"), "fx/glow", kLossLight);
  // Soft light may be enlarged, and so takes little room in the atlas.
  winBg->SetLocalScale(3.6f);
  lossBg->SetLocalScale(3.6f);
}

void GameEndAnimation::AddHeadline(Widget& page) {
  auto& headline = page.Add(At::Size(kFill, kHeadlineHeight));
  crest_ = &headline.Add(At::Top(340, 240));
  AddBackgrounds(*crest_);
  laurel_ = &crest_->Add<Image>(At::Fill(), "hud/laurel");
  emblem_ = &crest_->Add<Image>(At::Center(180, 180).Offset(0, -6));
  title_ = &headline.Add<Ribbon>(At::Bottom(560, Ribbon::kHeight).Offset(0, -8), "");
}

void GameEndAnimation::SetHeadline(std::string_view titleKey, Picture emblem) {
  title_->Title().Localize(titleKey);
  emblem_->SetPicture(emblem);
}

ParticipantPanel& GameEndAnimation::AddParticipant(std::string rowName, Picture face) {
  auto& panel =
      rows_->Add<ParticipantPanel>(At::Size(kFill, ParticipantPanel::kHeight).Named(std::move(rowName)), face);
  participants_.push_back(&panel);
  return panel;
}

void GameEndAnimation::SetGeneralInfo(ParticipantPanel& player, ParticipantPanel& enemy) {
  player.SetPlayerInfo();
  enemy.SetEnemyInfo();
}

void GameEndAnimation::AddClips(const Mood& mood) {
  const Ease ease = mood.isFestive ? Ease::OutBack : Ease::OutQuad;
  ::Clip& entry = _animator->AddClip(mood.startAnimName, kButtonAt + kPopTime);
  entry.Opacity(*backdrop_, {{0, 0}, {kFadeTime, 1}});
  PopIn(entry, *crest_, kCrestAt, ease);
  PopIn(entry, *title_, kTitleAt, ease);
  // Rows start at 0.45, 0.57, 0.69 seconds and so on, and the clip lasts 1.1 + 0.35 = 1.45. Six
  // rows fit, the sixth running from 1.05 to 1.40; a seventh would end at 1.52. A row that is
  // hidden later still keeps its turn.
  float at = kFirstRowAt;
  for (Node* row : rows_->Children()) {
    PopIn(entry, *row, at, ease);
    at += kRowInterval;
  }
  PopIn(entry, *continue_, kButtonAt, Ease::OutBack);
  if (mood.isFestive) entry.Event(kTitleAt, [this] { confetti_->Play(); });

  ::Clip& exit = _animator->AddClip(mood.endAnimName, kExitTime);
  exit.Opacity(*page_, {{0, 1}, {kExitTime, 0, Ease::InQuad}});
  exit.Scale(*page_, {{0, 1}, {kExitTime, 0.6f, Ease::InBack}});
  exit.Opacity(*backdrop_, {{0, 1}, {kExitTime, 0, Ease::InQuad}});
  // Raised at the last key, when page and backdrop have faded out, so that the closing itself is
  // not seen.
  exit.Event(kExitTime, [this] { OnAnimationEnded(); });
}

// Variants call this before they fill their rows. It lifts the global lock on buttons that
// ContinueClick sets, so that the continue button answers.
void GameEndAnimation::PlayAnimation(bool) {
  SetActive(true);
  CustomUIButton::SetGlobalInteractable(true);
}

void GameEndAnimation::Enter(const Mood& mood) {
  winBg->SetActive(mood.isFestive);
  lossBg->SetActive(!mood.isFestive);
  laurel_->visible = mood.isFestive;
  // An exit leaves the page at opacity 0 and scale 0.6, and the entry clips have no keys for it.
  // Without this reset a second showing would stay invisible.
  page_->opacity = 1;
  page_->SetLocalScale(Vec2(1));
  // The pointer is kept, not a copy, so the names in a mood have to outlive the screen, as string
  // literals do.
  endAnimName_ = mood.endAnimName;
  _animator->Play(mood.startAnimName);
}

void GameEndAnimation::ContinueClick() {
  _animator->Play(endAnimName_);
  // While the exit runs, the lock keeps a second press from starting it again.
  CustomUIButton::SetGlobalInteractable(false);
}

void GameEndAnimation::OnAnimationEnded() {
  Close();
  FlyRewards();
  ScreenManager::Instance->ShowResult();
  NotifyTestBench();
  HandOverToTutorial();
}

void GameEndAnimation::Close() {
  UIController::Instance->AllowSeasonPassProgressUpdate();
  // Reaches the panels made through AddParticipant; one added straight to the rows would keep its
  // highlight.
  for (ParticipantPanel* panel : participants_) panel->SwitchHighlightOff();
  SetActive(false);
}

void GameEndAnimation::NotifyTestBench() {
  if (TestController::Instance) TestController::Instance->OnGameEnded();
}

void GameEndAnimation::FlyRewards() const {
  const MatchReward reward = ShownReward();
  UIController& menu = *UIController::Instance;
  const Vec2 source = WorldPosition();
  if (reward.TotalCoins > 0) menu.PlayRefillAnimation(/*coins=*/1, /*crystals=*/0, source);
  if (reward.FriendshipPoints > 0) menu.PlayPlusFriendlyPointsAnimation(source);
  if (reward.TotalRating() > 0) menu.PlayPlusRatingPointsAnimation(source);
  if (reward.TotalStars() > 0) menu.PlayPlusStarsAnimation(reward.TotalStars(), source);
}

MatchReward GameEndAnimation::ShownReward() { return Game::IsTestGame ? MatchReward() : PlayerData::LastMatchReward; }

int GameEndAnimation::PaidCoins(int coins) {
  // The product is formed in 64 bits before Saturate gets it: 1,500,000,000 doubled is
  // 3,000,000,000, more than a 32-bit int can hold.
  return PlayerData::Timings->X2GoldActive ? Saturate(std::int64_t{coins} * 2) : coins;
}

}  // namespace Interface
