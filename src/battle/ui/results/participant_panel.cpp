/*
 * Builds one participant's row of an end screen and fills it from the battle and the player's own
 * data. The Set methods choose where the figures come from and hand them to Show, which writes the
 * name, rank, hero, cards and win rate. SetPlayerInfoWithLevels then alters that result, putting
 * levels in place of the win rate. Show can run again on the same panel, since it switches each
 * card place on or off anew.
 */
#include "battle/ui/results/participant_panel.h"

#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/ui/match_facts.h"
#include "battle/ui/player_name.h"
#include "core/random.h"
#include "engine/ui/layout.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/rank/player_rank.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/rank_badge.h"
#include "shell/widgets/rewards/framed_portrait.h"

namespace Interface {

namespace {

constexpr float kHeroSize = 168;
constexpr float kRankSize = 60;
constexpr float kCardSize = 72;
// The level tag of so small a card would be too small to read.
constexpr float kTagScale = 1.55f;
constexpr int kLowestEnemyWinRate = 20;

}  // namespace

ParticipantPanel::ParticipantPanel(Picture face) : Image(face) {
  hero_ = &Add<Image>(At::Left(kHeroSize, kHeroSize).Offset(6, -10).Named("hero"));
  heroLevelTag_ = &hero_->Add<Image>(At::Bottom(100, 32), "ui/pill", Theme::kInk);
  // Stays hidden on panels that show a win rate; SetPlayerInfoWithLevels switches it on.
  heroLevelTag_->SetActive(false);
  heroLevel_ = &heroLevelTag_->Add<LocalizedText>(At::Fill({8, 0}).Named("level"), "", Theme::kSmall);

  // The left inset of 168 + 8 = 176 clears the hero, which ends at 6 + 168 = 174.
  auto& details = Add<Column>(At::Fill({kHeroSize + 8, 12, 18, 20}), 6, Align::Center);
  auto& heading = details.Add<Row>(At::Size(kFill, kRankSize), 8);
  rank_ = &heading.Add<RankBadge>(At::Size(kRankSize, kRankSize).Named("rank"), kRankSize);
  nickname_ = &heading.Add<PlayerName>(At::Size(kFill, 44).Named("name"), Theme::kHeading.Left());
  status_ = &heading.Add<LocalizedText>(At::Size(150, 44).Named("status"), "", Theme::kHeading.Sized(26).Right());
  status_->SetActive(false);

  auto& deck = details.Add<Row>(At::Size(kFill, kCardSize), 6, Align::Start);
  // The loop variable is a reference to the pointer, so the assignment fills the array itself.
  for (FramedPortrait*& card : cards_)
    card = &deck.Add<FramedPortrait>(At::Size(kCardSize, kCardSize), kTagScale * kCardSize);
  auto& record = deck.Add<Column>(At::Size(kFill, kFill), 0, Align::Center);
  // Two lines where the language's name for the win rate is long ("Taux de victoire"), one sitting on the figure.
  constexpr TextStyle kCaption = Theme::kSmall.Sized(18).Wrapped().With(&TextStyle::verticalAlign, Align::End);
  record.Add<LocalizedText>(At::Size(kFill, 44), "Win_Rate_Short_Key", kCaption);
  winrate_ = &record.Add<Label>(At::Size(kFill, 34).Named("win_rate"), "", Theme::kValue);
}

void ParticipantPanel::SetPlayerInfo() {
  Show(*Game::Player, PlayerData::Rank->PublicLevel(), PlayerData::SeasonPass->SeasonPassActive,
       PlayerData::Stats->TotalWinRatePercent());
}

void ParticipantPanel::SetEnemyInfo() {
  const Player& enemy = *Game::Enemy;
  // The win rate shown here is no record of the other participant: it is drawn at random, from 20
  // upwards, and anew at each call, so calling twice may change the figure.
  Show(enemy, enemy.PublicRankLevel(), enemy.SeasonPassActive, Random::Looks().Range(kLowestEnemyWinRate, 101));
}

void ParticipantPanel::SetPlayerInfoWithLevels() {
  SetPlayerInfo();
  // The parent is the column that also holds the caption, so figure and caption disappear
  // together.
  winrate_->Parent()->SetActive(false);
  const Player& player = *Game::Player;
  heroLevelTag_->SetActive(true);
  // Needs a player with a side and a current hero, as each pointer on the way is dereferenced.
  heroLevel_->Localize("Portrait_Level_Key", player.Side()->Hero->CurrentHero->PublicLevel());
  // The smaller of the two sizes bounds the loop: with three cards, the last two of the five
  // places get no level.
  for (std::size_t i = 0; i < std::min(cards_.size(), player.Cards.size()); ++i) {
    cards_[i]->SetLevel(player.Cards[i].CardData->PublicLevel());
  }
}

void ParticipantPanel::Show(const Player& participant, int publicRankLevel, bool hasSeasonPass, int winRatePercent) {
  nickname_->SetText(participant.Name);
  nickname_->SetHighlight(hasSeasonPass);
  winrate_->SetText(fmt::format("{0}%", winRatePercent));
  rank_->SetLevel(publicRankLevel);
  hero_->SetPicture(HeroPictureOf(participant));
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    // With three cards, places 0 to 2 are filled and 3 and 4 switched off, so Cards is not read
    // past its end. A sixth card would find no place.
    const bool isDealt = i < participant.Cards.size();
    cards_[i]->SetActive(isDealt);
    if (isDealt) cards_[i]->Show(participant.Cards[i].Definition());
  }
}

void ParticipantPanel::ShowStatus(std::string_view key, Color tint) {
  // The place is off from the constructor on. Once shown it stays, and a later call replaces its
  // text and tint.
  status_->SetActive(true);
  status_->Localize(key);
  status_->color = tint;
}

void ParticipantPanel::SwitchHighlightOff() { nickname_->SetHighlight(false); }

}  // namespace Interface
