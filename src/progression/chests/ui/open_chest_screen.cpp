/*
 * Turns the stages announced by OpenChestManager into what the player sees. A chest stage or an
 * items stage first passes through BeginStage, which sets the light, the title and the count badge
 * and hides the buttons, and then starts the matching show in OpenChestAnimations. The summary
 * stage stops that show and brings the buttons back, and their clicks go straight to the manager.
 */
#include "progression/chests/ui/open_chest_screen.h"

#include "progression/chests/chests_manager.h"
#include "progression/chests/ui/open_chest_animations.h"
#include "shell/widgets/ribbon.h"

namespace {

constexpr Vec2 kButtonSize{316, 116};
// Seconds. The pause keeps a second tap on "reveal all" from landing on these buttons.
constexpr float kButtonsDelay = 0.35f;
constexpr float kPopTime = 0.3f;

// The node is collapsed at once and grows only after the delay, so it does not show at full size
// while it waits. Older tweens are stopped first, or two of them would drive the scale together.
void PopIn(Node& node, float delay) {
  Tween::StopAll(node);
  node.SetLocalScale({});
  Tween::Scale(node, 1, kPopTime).With(Ease::OutBack).Delayed(delay);
}

}  // namespace

class OpenChestScreen::CountBadge final : public Image {
 public:
  explicit CountBadge(float typeSize)
      : Image("ui/badge"), count_(Add<Label>(At::Center(), "", Theme::kOutlined.Sized(typeSize))) {
    // The padding follows the type: a size of 44 gives 22 at the sides and 8.8 above and below.
    SetPadding({typeSize / 2, typeSize / 5});
  }

  void SetCount(int count) { count_.SetText(fmt::format("X{}", count)); }

 private:
  Label& count_;
};

OpenChestScreen::OpenChestScreen()
    : RewardHall(0),
      animations_(Add<OpenChestAnimations>(At::Fill())),
      title_(Add<Ribbon>(At::Top(600, Ribbon::kHeight).Offset(0, 72).Named("title"), "")),
      chestsAmountPanel_(Add<CountBadge>(At::Center().Offset(200, -190).Named("chests_left"), 44)),
      buttons_(Add<Row>(At::Bottom().Offset(0, -56), 24)),
      ok_(buttons_.Add<TextButton>(At::Size(kButtonSize.x, kButtonSize.y).Named("ok"), Theme::kMainButton, "Ok_Key",
                                   Theme::kAction.size)),
      openAgain_(
          buttons_.Add<TextButton>(At::Size(kButtonSize.x, kButtonSize.y).Named("open_again"), Theme::kBuyButton, "")),
      openAgainAmount_(openAgain_.Add<CountBadge>(At::TopRight().Offset(14, -20).Named("count"), 26)) {
  // The manager has to exist before this screen is built, since it is dereferenced here.
  OpenChestManager& manager = *OpenChestManager::Instance;
  manager.OnChestStage.Connect(*this, &OpenChestScreen::ShowChest);
  manager.OnItemsStage.Connect(*this, &OpenChestScreen::ShowItems);
  manager.OnSummaryStage.Connect(*this, &OpenChestScreen::ShowSummary);
  manager.OnClosing.Connect(animations_, &OpenChestAnimations::StopItemsAnimation);
  ok_.OnClick.Connect(manager, &OpenChestManager::CloseScreen);
  openAgain_.OnClick.Connect(manager, &OpenChestManager::OpenAgain);
  animations_.OnOpeningStarted.Connect(*this, &OpenChestScreen::OpenAnimationStarted);
  animations_.OnLidBurst.Connect(*this, &RewardHall::Flash);
}

void OpenChestScreen::ShowChest(const Chest& chest, const ChestContents& items, int chestsInHand) {
  BeginStage(chest, chestsInHand);
  animations_.PlayChestIntroAnimation(chest, items);
}

void OpenChestScreen::ShowItems(const ChestContents& items) {
  BeginStage(ChestsManager::InvisibleChest(), 0);
  animations_.PlayCardsAppearanceAnimation(items);
}

void OpenChestScreen::BeginStage(const Chest& look, int chestsInHand) {
  // Slightly more than kLandingTime (0.62) in the animations, so the badge pops up once the chest
  // is down; change the two together.
  constexpr float kAfterLanding = 0.7f;
  SetLight(look.Glow());
  title_.Title().Localize(look.NameKey());
  buttons_.SetActive(false);
  // A single chest needs no count, so the badge starts at two.
  chestsAmountPanel_.SetActive(chestsInHand > 1);
  chestsAmountPanel_.SetCount(chestsInHand);
  PopIn(chestsAmountPanel_, kAfterLanding);
}

void OpenChestScreen::OpenAnimationStarted() { chestsAmountPanel_.SetActive(false); }

void OpenChestScreen::ShowSummary(OpenChestManager::Summary summary) {
  // The card routine may still be waiting to call CheckStatus, which would ask for the final
  // screen again.
  animations_.StopItemsAnimation();
  ok_.SetActive(summary.canClose);
  openAgain_.SetActive(summary.chestsToOpen > 0);
  openAgainAmount_.SetCount(summary.chestsToOpen);
  // A price above 0 means the next chests must be bought: 50 gives the "again" caption and "50".
  // With 0 the caption is "next" and the price text is empty.
  const bool isForSale = summary.price > 0;
  openAgain_.content.caption.Localize(isForSale ? "Chest_Open_Again_Key" : "Chest_Open_Next_Key");
  openAgain_.content.SetPrice("icons/friendship", isForSale ? std::to_string(summary.price) : "");
  buttons_.SetActive(true);
  PopIn(buttons_, kButtonsDelay);
}
