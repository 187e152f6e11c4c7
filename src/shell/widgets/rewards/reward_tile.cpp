/*
 * Shows a reward in one of two ways: an icon on an optional plate, or a framed portrait, with one
 * amount label shared by both. The `Show` calls end in `ShowIcon` or `UsePortrait`, which switch
 * one way on and the other off, so a tile can be given new contents at any time.
 */
#include "shell/widgets/rewards/reward_tile.h"

#include "engine/ui/label.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/chests/chest.h"
#include "shell/theme.h"
#include "shell/widgets/rewards/framed_portrait.h"

namespace {

// Shares of the tile's size.
constexpr float kIconOnPlate = 0.76f;
constexpr float kIconLift = 0.04f;
constexpr float kTypeSize = 0.25f;
constexpr float kAmountOverhang = 0.06f;

std::string Sum(int amount) { return amount > 0 ? CurrencyExtensions::ToGroupedFormat(amount) : ""; }
// 3 gives "x3"; 0 or less gives an empty text rather than a lone "x".
std::string Count(int amount) { return amount > 0 ? "x" + Sum(amount) : ""; }

// On a plate of size 120 the icon is 91.2 wide and sits 4.8 above the centre; without a plate it
// fills the tile.
Place IconPlace(float size, RewardTile::Plate plate) {
  if (plate == RewardTile::Plate::No) return At::Fill();
  return At::Center(size * kIconOnPlate, size * kIconOnPlate).Offset(0, -size * kIconLift);
}

}  // namespace

Picture RewardTile::IconOf(ChestPriceData::CurrencyType currency) {
  using enum ChestPriceData::CurrencyType;
  switch (currency) {
    case COINS: return "icons/coin";
    case CRYSTALS: return "icons/crystal";
    case FRIENDSHIP_POINTS: return "icons/friendship";
    case RATING_POINTS: return "icons/trophy";
    default: return {};
  }
}

RewardTile::RewardTile(float size, Plate plate)
    : plate_(Add<Image>(At::Fill(), plate == Plate::Yes ? Picture("ui/tile") : Picture())),
      icon_(plate_.Add<Image>(IconPlace(size, plate))),
      portrait_(Add<FramedPortrait>(At::Fill(), size)),
      amount_(Add<Label>(At::Bottom(size).Offset(0, size * kAmountOverhang).Named("amount"), "",
                         Theme::kOutlined.Sized(Theme::ReadableSize(std::round(size * kTypeSize))))) {
  SetDefaultPlace(At::Size(size, size));
  portrait_.SetActive(false);
}

void RewardTile::Show(const ChestPriceData& money) { ShowIcon(IconOf(money.Currency), Sum(money.Amount)); }
void RewardTile::Show(const Chest& chest, int amount) { ShowItem(chest.Logo(), amount); }
void RewardTile::Show(const Card& card, int amount) { UsePortrait(amount).Show(card); }
void RewardTile::Show(const Hero& hero, int amount) { UsePortrait(amount).Show(hero); }
void RewardTile::ShowUnknown(CardRarity rarity, int amount) { UsePortrait(amount).ShowUnknown(rarity); }
void RewardTile::ShowSkillPoints(int amount) { ShowIcon("icons/skill_point", Sum(amount)); }
void RewardTile::ShowItem(Picture picture, int amount) { ShowIcon(picture, Count(amount)); }

void RewardTile::ShowIcon(Picture picture, std::string_view text) {
  portrait_.SetActive(false);
  plate_.SetActive(true);
  icon_.SetPicture(picture);
  SetAmountText(text);
}

void RewardTile::SetAmountText(std::string_view text) { amount_.SetText(text); }

// Both ways of showing a reward are greyed, whichever is visible now; the plate and the amount are
// not touched here.
void RewardTile::SetGrey(bool isGrey) {
  icon_.paint.grey = isGrey;
  portrait_.SetGrey(isGrey);
}

// Hides the plate together with its icon and hands back the portrait, so that the caller only has
// to fill it.
FramedPortrait& RewardTile::UsePortrait(int amount) {
  plate_.SetActive(false);
  portrait_.SetActive(true);
  SetAmountText(Count(amount));
  return portrait_;
}
