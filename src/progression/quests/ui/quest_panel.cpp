/*
 * Builds a quest's row, shows its progress and reward, pays the reward on a press and slides the
 * row out of its list. SetData gives the row its quest and owner, and UpdateUI redraws it from the
 * quest, also when the language changes. UpdateRewards picks one of four reward panels and
 * remembers the icons from which GrantRewards later sends the currencies. Collect tells the owner
 * when the slide begins and ends, and the static helpers then take the finished rows out of the
 * owner's list and close the gaps.
 */
#include "progression/quests/ui/quest_panel.h"

#include "core/log.h"
#include "gamedata/card_data.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "liveops/events/player_equality_events.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/rune.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quest_progress.h"
#include "progression/quests/quest_template.h"
#include "shell/localization_manager.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/progress/smooth_progress_fill.h"
#include "shell/widgets/rewards/reward_tile.h"

namespace {

using CurrencyExtensions::ToGroupedFormat;

constexpr float kSlideTime = 0.4f;
// How long the rows below a collected one take to close its gap, and how long the list then waits to settle.
constexpr float kRowsCloseTime = 0.5f;
// Slightly longer than kRowsCloseTime, so the 0.5 s glide is over when CloseCollectedRows returns
// after 0.55 s.
constexpr float kRowsSettleTime = 0.55f;
// The texts stop 226 + 30 = 256 short of the right edge and the button, moved in by 12, reaches
// 238, which leaves 18 between them.
constexpr float kButtonWidth = 226;
constexpr float kCurrencyTypeSize = 26;
constexpr float kSingleCurrencyTypeSize = 32;
constexpr float kSingleTileSize = 70;
constexpr const char* kRowPicture = "quests/row";
constexpr const char* kCompletedRowPicture = "quests/row_done";

// A currency has no icon of its own when another panel shows: a quest that pays a card and 50
// coins shows the card only, so the coins start from a default Vec2.
Vec2 CentreOf(const Widget* widget) { return widget ? widget->CanvasPosition() : Vec2(); }

}  // namespace

// Members are initialised in the order of the header, and later ones are built inside earlier
// ones: the labels and the bar in texts_, collectContent_ in collect_. The declarations must keep
// that order.
QuestPanel::QuestPanel()
    : Image(kRowPicture),
      texts_(Add<Column>(At::Fill({24, 16, kButtonWidth + 30, 16}), 8)),
      _task(texts_.Add<Label>(At::Size(kFill, kFill).Named("task"), "", Theme::kBody.Sized(24).Left())),
      _taskMini(texts_.Add<Label>(At::Size(kFill, kFill).Named("task_done"), "", Theme::kBody.Left())),
      _progressFill(texts_.Add<UI::CustomElements::SmoothProgressFill>(At::Size(kFill, 34).Named("progress"),
                                                                       "ui/bar_fill_green")),
      collect_(Add<CustomUIButton>(At::Right(kButtonWidth, kHeight - 24).Offset(-12, 0).Named("collect"),
                                   Theme::kIdleButton)),
      collectContent_(collect_.Add<Column>(At::Fill({10, 6, 10, 18}))) {
  collect_.paint.cornerScale = 0.75f;
  // The rewards fill the button; the caption takes its foot once the quest is complete.
  auto& rewards = collectContent_.Add(At::Size(kFill, kFill));
  // The four panels fill the same area on top of each other, and UpdateRewards leaves just one of
  // them on.
  _rewardPanels[kCurrencies] = &rewards.Add<Column>(At::Fill(), 4, Align::Center);
  for (Tag*& slot : currencySlots_) {
    slot = &_rewardPanels[kCurrencies]->Add<Tag>(At::Size(kFill, kAuto).Named("reward"), Picture(), "",
                                                 Theme::kHeading.Sized(kCurrencyTypeSize));
  }
  for (const RewardPanel panel : {kCurrency, kRune, kCardOrHero}) _rewardPanels[panel] = &rewards.Add<Row>(At::Fill());
  single_ = &_rewardPanels[kCurrency]->Add<Tag>(At::Size(kFill, kAuto).Named("reward"), Picture(), "",
                                                Theme::kHeading.Sized(kSingleCurrencyTypeSize));
  rune_ = &_rewardPanels[kRune]->Add<RewardTile>(At::Size(kSingleTileSize, kSingleTileSize), kSingleTileSize);
  cardOrHero_ =
      &_rewardPanels[kCardOrHero]->Add<RewardTile>(At::Size(kSingleTileSize, kSingleTileSize), kSingleTileSize);
  _collectCaption = &collectContent_.Add<LocalizedText>(At::Size(kFill, 30).Named("caption"), "Quests_Collect_Key",
                                                        Theme::kSmall.Sized(24));
  collect_.OnClick.Connect(*this, &QuestPanel::Collect);
  // The language can change before SetData has given the row a quest, and UpdateUI reads the quest
  // unchecked.
  LocalizationManager::OnLanguageChange.Connect(*this, [this] {
    if (quest_) UpdateUI();
  });
}

// The quest must not be null. Quests are compared by pointer, so passing the same one again only
// refreshes the row.
void QuestPanel::SetData(std::shared_ptr<Quests::Progress> quest, Owner& owner) {
  // A row that is reused for another quest rolls up from nothing, not from the numbers of the one before.
  if (quest != quest_) {
    shownProgress_.reset();
    _progressFill.SetProgress(0, quest->TargetValue(), false, true);
  }
  quest_ = std::move(quest);
  owner_ = &owner;
  // A complete quest whose reward still waits keeps its row; only complete and taken together drop
  // it.
  IsActiveRow = !(quest_->IsComplete() && quest_->IsRewardTaken());
  UpdateUI();
}

void QuestPanel::UpdateUI() {
  const Quests::Progress& quest = *quest_;
  const bool isComplete = quest.IsComplete();
  SetPicture(isComplete ? kCompletedRowPicture : kRowPicture);
  const std::string description = quest.Task().GetDescription();
  _task.SetText(description);
  _taskMini.SetText(description);
  _task.SetActive(!isComplete);
  _taskMini.SetActive(isComplete);
  // Set again, the bar would roll up anew from where it stands.
  const std::pair shown(quest.CurrentValue(), quest.TargetValue());
  // With 2 of 5 shown, a refresh at 2 of 5 leaves the bar alone and one at 3 of 5 moves it. After
  // SetData has reset the stored pair, the comparison always differs, so a new quest's bar is
  // always set.
  if (std::exchange(shownProgress_, shown) != shown) _progressFill.SetProgress(shown.first, shown.second);
  UpdateRewards();
  collect_.SetInteractable(quest.CanTakeReward());
  collect_.SetPicture(quest.CanTakeReward() ? Theme::kBuyButton : Theme::kIdleButton);
  _collectCaption->SetActive(isComplete);
}

// Only for kRune and kCardOrHero: any other panel would be switched on but answered with the card
// tile.
RewardTile& QuestPanel::ShowPanel(RewardPanel panel) {
  _rewardPanels[panel]->SetActive(true);
  return panel == kRune ? *rune_ : *cardOrHero_;
}

// Two or more currencies take precedence over a card, hero or rune, and those over a single
// currency. The choice affects only what is shown, as GrantRewards tests each reward by itself.
void QuestPanel::UpdateRewards() {
  using Currency = ChestPriceData::CurrencyType;
  const Quests::Template& task = quest_->Task();
  // The row may have shown another quest before, so all panels go off and the old origins are
  // forgotten first.
  for (Widget* panel : _rewardPanels) panel->SetActive(false);
  _starsOrigin = _coinsOrigin = _crystalsOrigin = nullptr;
  const int currencies = (task.Stars > 0 ? 1 : 0) + (task.Coins > 0 ? 1 : 0) + (task.Crystals > 0 ? 1 : 0);

  if (currencies >= 2) {
    _rewardPanels[kCurrencies]->SetActive(true);
    int slot = 0;
    for (Tag* tag : currencySlots_) tag->SetActive(false);
    // Fills the slots from the top without holes: 10 stars, no crystals and 50 coins put the stars
    // in slot 0 and the coins in slot 1, while slot 2 stays off.
    const auto fill = [&](int amount, Picture icon, Widget*& origin) {
      if (amount <= 0 || slot >= kCurrencySlots) return;
      Tag& tag = *currencySlots_[slot++];
      tag.SetActive(true);
      tag.Set(icon, ToGroupedFormat(amount));
      origin = &tag.content.icon;
    };
    fill(task.Stars, "icons/star", _starsOrigin);
    fill(task.Crystals, RewardTile::IconOf(Currency::CRYSTALS), _crystalsOrigin);
    fill(task.Coins, RewardTile::IconOf(Currency::COINS), _coinsOrigin);
  } else if (task.RewardIsCard) {
    ShowPanel(kCardOrHero).Show(Definitions::Instance->CardOf(task.CardType), task.CardAmount);
  } else if (task.RewardIsHero) {
    ShowPanel(kCardOrHero).Show(Definitions::Instance->HeroOf(task.HeroType), task.HeroAmount);
  } else if (task.RewardIsRune) {
    const Crafting::Rune* rune = task.RewardRune();
    // A rune that cannot be found shows its amount without a picture.
    ShowPanel(kRune).ShowIcon(rune ? rune->Logo : Picture(), ToGroupedFormat(task.RunesAmount));
  } else {
    _rewardPanels[kCurrency]->SetActive(true);
    if (task.Stars > 0) {
      single_->Set("icons/star", ToGroupedFormat(task.Stars));
    } else if (task.Coins > 0) {
      single_->Set(RewardTile::IconOf(Currency::COINS), ToGroupedFormat(task.Coins));
    } else {
      // A quest without any reward ends here too, with an empty picture and the amount 0.
      single_->Set(task.Crystals > 0 ? RewardTile::IconOf(Currency::CRYSTALS) : Picture(),
                   ToGroupedFormat(task.Crystals));
    }
    // At most one currency is paid in this branch, and GrantRewards reads an origin only for an
    // amount above 0, so all three may share the icon.
    _starsOrigin = _coinsOrigin = _crystalsOrigin = &single_->content.icon;
  }
}

void QuestPanel::Collect() {
  // SetData sets the owner together with the quest, so past this check the owner is there too.
  if (!quest_ || !quest_->CanTakeReward()) return;
  owner_->OnRowCollecting();
  // Only across, so that the row may also glide up meanwhile.
  const auto across = [this](float x) { SetLocalPosition({x, LocalPosition().y}); };
  // Moves the row right by its own width. It counts as active until the slide ends, so a
  // CloseCollectedRows that runs meanwhile leaves it in the list.
  slide_ = Tween::Number(*this, LocalPosition().x, Size().x, kSlideTime, across).With(Ease::InBack).OnComplete([this] {
    IsActiveRow = false;
    owner_->StartGridUpdating();
  });

  GrantRewards();
  // The copy keeps this quest alive for the calls below, even if one of them gives the row another
  // quest through SetData.
  const std::shared_ptr<Quests::Progress> quest = quest_;
  quest->RewardTaken();
  PlayerData::Quests->OnQuestTaken(*quest);
  PlayerData::Equality->OnQuestTaken(*quest);
  SoundsManager::PlayQuestRewardSound();
  if (TutorialController::IsActive) TutorialController::GotQuestReward();
  owner_->OnQuestRewardCollected();
  // Comes after RewardTaken, so that the button is drawn from the quest's new state.
  UpdateUI();
}

void QuestPanel::CloseGap(float distance, float seconds) {
  closeGap_.Stop();
  const auto down = [this](float y) { SetLocalPosition({LocalPosition().x, y}); };
  // The row's place is at 0. One that still has 40 to go when a gap of 160 opens above it starts
  // again from 200, so it does not jump; the old tween is stopped first, as both would set y.
  closeGap_ = Tween::Number(*this, LocalPosition().y + distance, 0, seconds, down).With(Ease::OutQuad);
}

// With a gap of 10 a row takes up 160. If A and C of the rows A, B, C and D were collected, B
// glides up from 160 and D from 320, and 320 is removed in all.
Routine QuestPanel::CloseCollectedRows(std::vector<QuestPanel*>* rows, Widget* collectedSpace, float gap) {
  const float pitch = kHeight + gap;
  float gapAbove = 0;
  float removed = 0;
  for (QuestPanel* row : *rows) {
    if (!row->IsActiveRow) {
      // A row that is already off takes up no room, so it leaves the list without adding to the
      // gap.
      if (row->IsActive()) {
        row->SetActive(false);
        // Undoes the slide, so that the row stands in its place if it is shown again.
        row->SetLocalPosition({});
        gapAbove += pitch;
        removed += pitch;
      }
      continue;
    }
    if (gapAbove > 0) row->CloseGap(gapAbove, kRowsCloseTime);
  }
  // Only the pointers leave the list; the widgets themselves are not destroyed here.
  std::erase_if(*rows, [](const QuestPanel* row) { return !row->IsActiveRow; });
  if (removed > 0) {
    // The rows took their gaps with them; the room that stands for them brings a gap of its own once it shows.
    const float kept = collectedSpace->IsActive() ? collectedSpace->Size().y : -gap;
    collectedSpace->SetActive(true);
    // With a gap of 10, the first collected row gives -10 + 160 = 150, which with the space's own
    // gap makes up the 160 that left. A second one raises it to 310.
    collectedSpace->SetHeight(kept + removed);
  }
  co_await Seconds(kRowsSettleTime);
}

void QuestPanel::ReleaseCollectedSpace(Widget& collectedSpace) {
  collectedSpace.SetHeight(0);
  collectedSpace.SetActive(false);
}

// Give the row its quest first: one without a quest counts as not ready and goes to the end.
void QuestPanel::PlaceRow(std::vector<QuestPanel*>& rows, QuestPanel& row) {
  const bool isReady = row.QuestData() && row.QuestData()->CanTakeReward();
  rows.insert(isReady ? rows.begin() : rows.end(), &row);
}

// Everything is granted before any of it flies.
void QuestPanel::GrantRewards() {
  const Quests::Template& task = quest_->Task();
  if (task.Stars > 0) PlayerData::SeasonPass->PlusStars(task.Stars, false, CentreOf(_starsOrigin));
  if (task.Coins > 0) PlayerData::PlusCoins(task.Coins, CentreOf(_coinsOrigin), true);
  if (task.Crystals > 0) PlayerData::PlusCrystals(task.Crystals, CentreOf(_crystalsOrigin));
  if (task.RunesAmount > 0) {
    // A rune that is missing is logged, and the rest of the reward is still granted.
    if (const Crafting::Rune* rune = task.RewardRune()) {
      PlayerData::Crafting->AddRunesToCollection({{rune, task.RunesAmount}}, true, rune_->CanvasPosition());
    } else {
      Log::Error("[QuestPanel] The quest {} pays a rune that the crafting database lacks", task.Id);
    }
  }
  // If both flags are set the card wins, as it does in UpdateRewards.
  if (task.RewardIsCard && task.CardAmount > 0) {
    OpenChestManager::Instance->CardOrHeroReward(PlayerData::CardOf(task.CardType), task.CardAmount);
  } else if (task.RewardIsHero && task.HeroAmount > 0) {
    OpenChestManager::Instance->CardOrHeroReward(PlayerData::HeroOf(task.HeroType), task.HeroAmount);
  }
}
