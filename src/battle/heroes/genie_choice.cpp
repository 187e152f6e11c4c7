/*
 * Builds one button per wish and reports a tap as the wish's index. The constructor lays out empty
 * offers and keeps pointers to their parts; `Describe` fills them for a particular genie and must
 * run before the tray is shown.
 */
#include "battle/heroes/genie_choice.h"

#include <fmt/format.h>

#include "battle/heroes/spells/genie_spell.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamedata/hero_data.h"
#include "shell/theme.h"

namespace {

// In canvas pixels.
constexpr Rect kTray{{238, 826}, {712, 1030}};
constexpr Vec2 kOfferSize{138, 160};
// Leaves 8 pixels between offers that are 138 wide.
constexpr float kOfferPitch = 146;

constexpr std::array kFaces{Theme::kBuyButton, Theme::kCloseButton, Theme::kSelectButton};

}  // namespace

GenieChoice::GenieChoice() : ButtonTray(kTray) {
  name = "wishes";
  for (int wish = 0; wish < GameHero::kWishCount; ++wish) {
    // Wishes 0, 1 and 2 land at -146, 0 and 146, which centres the row on the middle one.
    const Vec2 offset(kOfferPitch * static_cast<float>(wish - 1), -2);
    const auto [button, face] = AddButton(fmt::format("wish_{}", wish), kFaces.at(wish), kOfferSize, offset);
    // `wish` is captured by value because the loop variable is gone by the time of a tap.
    button.OnClick.Connect(*this, [this, wish] { OnChosen.Raise(wish); });
    offers_.at(wish) = {
        &face.Add<Image>(At::Top(56, 56).Offset(0, 12)),
        &face.Add<Label>(At::Top(120, 36).Offset(0, 66), "", Theme::kValue),
        &face.Add<Label>(At::Top(120, 42).Offset(0, 100), "", Theme::kSmall.Sized(18).Wrapped()),
    };
  }
}

void GenieChoice::Describe(const HeroData& genie) {
  for (int wish = 0; wish < GameHero::kWishCount; ++wish) {
    const Hero::Attribute& attribute = GenieSpell::AttributeOf(genie, static_cast<GameHero::Wish>(wish));
    const Offer& offer = offers_.at(wish);
    offer.logo->SetPicture(attribute.Logo);
    // `:g` drops trailing zeros: 15.0 shows as +15 and 12.5 as +12.5.
    offer.value->SetText(fmt::format("+{:g}{}", genie.GetAttributeValue(attribute), attribute.Appendix()));
    offer.caption->SetText(attribute.Name());
  }
}
