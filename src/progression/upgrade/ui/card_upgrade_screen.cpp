/*
 * Plays the show of a level being bought. ShowInfo draws the old sheet at rest; PlayUpgrade then
 * stores the new sheet and starts a clip, whose events bring the new numbers on screen step by
 * step. The portrait strains while the bar drains, Celebrate swaps level and stats at the burst,
 * ShowSpareCopies fills the bar again, and the waiting clip takes over.
 */
#include "progression/upgrade/ui/card_upgrade_screen.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/upgrade/card_upgrade_manager.h"
#include "shell/localization_manager.h"
#include "shell/widgets/rewards/framed_portrait.h"
#include "shell/widgets/rewards/rarity_look.h"
#include "shell/widgets/ribbon.h"

namespace {

constexpr const char* kWaitState = "Waiting";
// The first of the two ends by beckoning to another upgrade.
constexpr const char* kUpgradeState = "Улучшение карты";
constexpr const char* kLastUpgradeState = "Улучшение карт 2";

// Seconds into the show, which begins while the screen is still fading in.
constexpr float kChargeTime = 0.4f;
constexpr float kBurstTime = 1;
constexpr float kRefillTime = 1.5f;
constexpr float kShowTime = 1.9f;

constexpr float kPortraitSize = 320;
constexpr float kPortraitLift = 262;  // Above the middle of the screen.
// The word above the number has a size of its own, and both shrink into the badge together.
constexpr TextStyle kLevelStyle = Theme::kOutlined.Sized(120).With(&TextStyle::smallestShare, 0.3f);
constexpr Vec2 kButtonSize{316, 116};

void AddStatRow(Widget& column, const UpgradeSheet::Stat& stat) {
  auto& plate = column.Add<Image>(At::Size(kFill, 104).Named("stat"), "ui/tile");
  auto& row = plate.Add<Row>(At::Fill({20, 8, 24, 12}), 16);
  row.Add<Image>(At::Size(68, 68), stat.logo);
  auto& texts = row.Add<Column>(At::Size(kFill, kAuto));
  texts.Add<Label>(At::Size(kFill, 32).Named("name"), stat.name, Theme::kLabel.Sized(24).Left());
  texts.Add<Label>(At::Size(kFill, 46).Named("value"), stat.value, Theme::kOutlined.Sized(38).Left());
  // A stat that does not grow has an empty text here and gets no tag.
  if (!stat.growth.empty()) {
    row.Add<Tag>(At::Size().Named("growth"), "icons/up", stat.growth, Theme::kOutlined.Sized(34).Colored(Theme::kGain));
  }
}

}  // namespace

// Members are initialised in the order of their declarations, so holder_, levelBadge_ and buttons_
// must be declared before the members that are added to them.
CardUpgradeScreen::CardUpgradeScreen()
    : RewardHall(kPortraitLift),
      cardName(Add<Ribbon>(At::Top(600, Ribbon::kHeight).Offset(0, 72).Named("name"), "")),
      holder_(Add(At::Center(kPortraitSize, kPortraitSize).Offset(0, -kPortraitLift))),
      charge_(holder_.Add<Particles>("rewards/charge")),
      cardLogo(holder_.Add<FramedPortrait>(At::Fill(), kPortraitSize)),
      burst_(holder_.Add<Particles>("rewards/level_up")),
      levelBadge_(holder_.Add<Image>(At::Bottom(228, 164).Offset(0, 114), "rewards/level_badge")),
      cardLevel(levelBadge_.Add<Label>(At::Fill({42, 18, 42, 24}).Named("level"), "", kLevelStyle)),
      cardPoints(Add<SmoothProgressFill>(At::Center(420, 52).Offset(0, 54).Named("points"))),
      stats_(Add<Column>(At::Center(580, 232).Offset(0, 240), 14, Align::Center)),
      buttons_(Add<Row>(At::Bottom().Offset(0, -56), 24)),
      ok_(buttons_.Add<TextButton>(At::Size(kButtonSize.x, kButtonSize.y).Named("ok"), Theme::kMainButton, "Ok_Key",
                                   Theme::kAction.size)),
      upgradeBtn(buttons_.Add<TextButton>(At::Size(kButtonSize.x, kButtonSize.y).Named("upgrade"), Theme::kBuyButton,
                                          "Upgrade_Again_Key")),
      confetti_(Add<Particles>("common/confetti")),
      animator(Attach<Animator>()) {
  // Raised by the same lift as the portrait, so that the confetti bursts from there and not from
  // the middle of the screen.
  confetti_.SetLocalPosition({confetti_.LocalPosition().x, -kPortraitLift});
  cardPoints.Add<Image>(At::Left(72, 72).Offset(-40, -2), "icons/cards");
  AddClips();

  // The manager must exist before this screen is built, as its instance is used without a check.
  CardUpgradeManager& manager = *CardUpgradeManager::Instance;
  manager.OnShown.Connect(*this, &CardUpgradeScreen::ShowInfo);
  manager.OnUpgraded.Connect(*this, &CardUpgradeScreen::PlayUpgrade);
  ok_.OnClick.Connect(manager, &CardUpgradeManager::OkClick);
  TutorialController::Mark(TutorialElement::cardOkBtn, ok_);
  upgradeBtn.OnClick.Connect(manager, &CardUpgradeManager::UpgradeClick);
}

void CardUpgradeScreen::AddClips() {
  // The portrait floats up by 12 and back in three seconds. The tracks with a single key hold
  // scale and rotation at rest, which also undoes what an upgrade clip cut short has left behind.
  animator.AddClip(kWaitState, 3)
      .Position(cardLogo, {{0, {0, 0}}, {1.5f, {0, -12}}, {3, {0, 0}}})
      .Scale(cardLogo, {{0, 1}})
      .Rotation(cardLogo, {{0, 0}})
      .Scale(levelBadge_, {{0, 1}})
      .Scale(stats_, {{0, 1}})
      .Loop();
  AddUpgradeClip(kLastUpgradeState);
  // The button shakes from 1.5 to 1.9 seconds, the very end of the show, and is level again at the
  // last key.
  AddUpgradeClip(kUpgradeState).Rotation(upgradeBtn, {{0, 0}, {1.5f, 0}, {1.6f, -4}, {1.7f, 4}, {1.8f, -2}, {1.9f, 0}});
}

// Both upgrade clips share these tracks and events. Everything turns on kBurstTime: scales shrink
// up to it, overshoot just after it and settle by 1.55 seconds, which hides the swap of numbers
// made at that moment.
Clip& CardUpgradeScreen::AddUpgradeClip(const char* state) {
  // Runs from 0 at the charge to 1 at the burst: at 0.7 seconds it is 0.3 / 0.6, or 0.5.
  const auto strainAt = [](float seconds) {
    return std::clamp((seconds - kChargeTime) / (kBurstTime - kChargeTime), 0.0f, 1.0f);
  };
  return animator.AddClip(state, kShowTime)
      .Scale(cardLogo, {{kChargeTime, 1}, {kBurstTime, 0.8f}, {1.12f, 1.3f, Ease::OutQuad}, {1.55f, 1, Ease::OutBack}})
      .Scale(levelBadge_, {{0.85f, 1}, {kBurstTime, 0.6f}, {1.15f, 1.5f, Ease::OutQuad}, {1.55f, 1, Ease::OutBack}})
      .Scale(stats_, {{kBurstTime, 1}, {1.12f, 1.08f, Ease::OutQuad}, {1.4f, 1}})
      .Track([this, strainAt](float seconds) {
        const bool isCharging = seconds < kBurstTime;
        const float strain = strainAt(seconds);
        cardLogo.SetLocalRotation(isCharging ? 5 * strain * std::sin(70 * seconds) : 0);
        // The flash grows with the square of the strain, 0.25 at half way, and after the burst
        // fades within a third of a second: at 1.2 seconds it is 0.4.
        cardLogo.SetFlash(isCharging ? strain * strain : std::max(1 - 3 * (seconds - kBurstTime), 0.0f));
        // Drains the bar during the charge only. Later the fill belongs to UpdatePoints and
        // ShowSpareCopies, which this track would otherwise overwrite at every step.
        if (isCharging) cardPoints._filler.SetFillAmount(1 - strain);
      })
      .Event(0, [this] { charge_.Play(); })
      .Event(kBurstTime, [this] { Celebrate(); })
      .Event(kRefillTime, [this] { ShowSpareCopies(); })
      .Then(kWaitState);
}

void CardUpgradeScreen::ShowInfo(const UpgradeSheet& sheet) {
  sheet_ = sheet;
  SetLight(RarityLook::Of(sheet.rarity).light);
  cardName.Title().SetPlainText(sheet.name);
  // A sheet without a card must have a hero, which is used here without a check.
  sheet.card ? cardLogo.Show(*sheet.card) : cardLogo.Show(*sheet.hero);
  // The waiting clip has no track for the flash, so one left over from an interrupted show is
  // cleared here.
  cardLogo.SetFlash(0);
  cardPoints.SetFillPicture("ui/bar_fill_green");
  // The bar starts full, with the needed number on both sides, so that the charge has something to
  // drain.
  cardPoints.SetProgress(sheet.pointsToUpgrade, sheet.pointsToUpgrade, false, true);
  ShowLevel();
  ShowStats();
  ShowUpgradeButton();
  animator.Play(kWaitState);
}

// Comes right after ShowInfo in the same purchase and replaces the waiting clip. The button
// changes at once, while level, stats and bar keep the old values until Celebrate.
void CardUpgradeScreen::PlayUpgrade(const UpgradeSheet& upgraded) {
  sheet_ = upgraded;
  ShowUpgradeButton();
  animator.Play(upgraded.canUpgrade ? kUpgradeState : kLastUpgradeState);
}

void CardUpgradeScreen::Celebrate() {
  Flash();
  burst_.Play();
  confetti_.Play();
  UpdatePoints();
}

void CardUpgradeScreen::UpdatePoints() {
  cardPoints.SetProgress(0, sheet_.pointsToUpgrade, false, true);
  // At the highest level there is no next goal, so a full gold bar and a word replace the numbers.
  // This has to follow SetProgress, which works on the same bar.
  if (sheet_.isMaxLevel) {
    cardPoints.SetFillPicture("ui/bar_fill_gold");
    cardPoints._filler.SetFillAmount(1);
    cardPoints.SetPlainText(LocalizationManager::GetTranslate("Upgrade_Max_Key"));
  }
  ShowLevel();
  ShowStats();
}

void CardUpgradeScreen::ShowSpareCopies() {
  // Leaves the gold bar of the highest level alone. Below it, 12 copies of 10 give a green bar and
  // 4 of 10 a blue one.
  if (sheet_.isMaxLevel) return;
  cardPoints.SetFillPicture(sheet_.points >= sheet_.pointsToUpgrade ? "ui/bar_fill_green" : "ui/bar_fill_blue");
  cardPoints.SetProgress(sheet_.points, sheet_.pointsToUpgrade);
}

void CardUpgradeScreen::ShowLevel() {
  cardLevel.SetText(
      fmt::format("<size=54>{}</size>\n{}", LocalizationManager::GetTranslate("Level_Key"), sheet_.publicLevel));
}

void CardUpgradeScreen::ShowStats() {
  // The rows are built anew, since the number of stats and the growth tags can differ from sheet
  // to sheet.
  stats_.DestroyChildren();
  for (const UpgradeSheet::Stat& stat : sheet_.stats) AddStatRow(stats_, stat);
}

void CardUpgradeScreen::ShowUpgradeButton() {
  upgradeBtn.SetActive(!sheet_.isMaxLevel);
  // A new purchase can interrupt the shake of the button, so it is set straight again.
  upgradeBtn.SetLocalRotation(0);
  upgradeBtn.SetPicture(sheet_.canUpgrade ? Theme::kBuyButton : Theme::kIdleButton);
  // The price has its own test against the coins, apart from canUpgrade, so it can show as payable
  // on a button that looks idle.
  upgradeBtn.content.SetPrice("icons/coin", CurrencyExtensions::ToGroupedFormat(sheet_.cost),
                              sheet_.cost <= PlayerData::Coins);
}
