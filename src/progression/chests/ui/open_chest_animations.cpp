/*
 * Plays a chest from its drop to its turned cards. PlayChestIntroAnimation stores the chest and
 * its contents and starts the intro clip, which runs on into the waiting loop. A tap calls
 * OpenChest, whose clip swaps the picture at the burst and at its end hands the stored contents to
 * PlayCardsAppearanceAnimation, which can also be called directly, with no chest shown. From there
 * the ShowItems routine creates the cards and fills them one by one, while itemsShown counts those
 * turned over. CheckStatus compares the two numbers and asks OpenChestManager for the final screen
 * once no card remains.
 */
#include "progression/chests/ui/open_chest_animations.h"

#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/ui/scroll_view.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/chests/ui/chest_item.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/buttons.h"

namespace {

constexpr const char* kIntroState = "Intro";
// Names a clip on two separate animators, the chest's and the prompt's, which run independently.
constexpr const char* kWaitState = "Waiting";
constexpr const char* kOpeningState = "Открытие сундука";

// Seconds. The chest lands as the screen has faded in.
constexpr float kLandingTime = 0.62f;
// The lid gives way at once and the cards leap out of the burst: the opening takes no longer than the first card's
// turn, so that the prompt and the button that reveals all come when the cards' own wait is over, and no later.
constexpr float kBurstTime = 0.2f;
constexpr float kOpeningTime = 0.25f;
constexpr float kItemInterval = 0.25f;
// However many items a batch of chests gave, they have all come up within this many seconds.
constexpr float kLongestAppearance = 4;
constexpr float kPromptDelay = 2;

constexpr float kChestSize = 430;
constexpr float kFootHeight = 0.92f;  // Of the chest's picture.
// The chest stands on this line: its picture is centred 190 - 430 * (0.92 - 0.5) = 9.4 below the
// middle, which puts the foot at 190.
constexpr float kFootY = 190;         // Below the middle of the screen.
constexpr Vec2 kItemsArea{688, 840};
constexpr float kLoneItemSize = 320;
constexpr float kMaxItemSize = 236;
// Past so many items, four a row at the size of sixteen, the grid scrolls.
constexpr int kMostItemsInView = 16;
constexpr int kScrolledColumns = 4;
// Above the first row, in sides of a picture: the "new" tags stand out of their cards.
constexpr float kTagRoom = 0.08f;

// Four cards form a 2 by 2 square instead of a row of three and a leftover. Otherwise up to 9
// cards take at most three columns, and 10 or more take four. A count of 0 gives 1, since
// CreateItems divides by the result.
int ColumnsFor(int itemCount) {
  if (itemCount == 4) return 2;
  return std::clamp(itemCount, 1, itemCount > 9 ? 4 : 3);
}

}  // namespace

// Members are built in the order of their declaration, so chestCg has to stay declared ahead of
// the pedestal, the chest and the landing particles, which it creates.
OpenChestAnimations::OpenChestAnimations()
    : chestCg(Add(At::Fill())),
      pedestal_(chestCg.Add<Image>(At::Center(600, 260).Offset(0, kFootY + 50), "rewards/pedestal")),
      chestImg(chestCg.Add<Image>(
          At::Center(kChestSize, kChestSize).Offset(0, kFootY - kChestSize * (kFootHeight - 0.5f)).Named("chest"))),
      landing_(chestCg.Add<Particles>("rewards/landing")),
      burst_(Add<Particles>("rewards/chest_burst")),
      cardsGrid(Add(At::Center(kItemsArea.x, kItemsArea.y).Offset(0, -14))),
      status(Add<LocalizedText>(At::Bottom(660, 48).Offset(0, -166).Named("status"), "", Theme::kHeading.Sized(34))),
      skipBtn(Add<TextButton>(At::Bottom(340, Theme::kButtonHeight).Offset(0, -56).Named("skip"), Theme::kSelectButton,
                              "Chest_Reveal_All_Key")),
      openChestBtn(Add<Button>(At::Fill().Named("open"))),
      chestAnimator(Attach<Animator>()) {
  // Stretching and tilting work about the foot, so the chest stays planted on the pedestal while
  // it squashes and shakes.
  chestImg.SetPivot({0.5f, kFootHeight});
  TutorialController::Mark(TutorialElement::chest, chestImg);
  TutorialController::Mark(TutorialElement::_chestSkipBtn, skipBtn);
  chestImg.Add<Particles>("rewards/chest_glitter", Particles::Playback::ByItself)
      .SetLocalPosition({0, -kChestSize / 2.5f});
  landing_.SetLocalPosition({landing_.LocalPosition().x, kFootY});
  openChestBtn.dipsWhileHeld = false;
  auto& prompt =
      openChestBtn.Add<LocalizedText>(At::Bottom(620, 64).Offset(0, -130), "Chest_Tap_To_Open_Key", Theme::kAction);
  auto& pulse = prompt.Attach<Animator>();
  pulse.AddClip(kWaitState, 1.2f).Scale(prompt, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}).Loop();
  pulse.SetDefaultState(kWaitState);

  openChestBtn.OnClick.Connect(*this, &OpenChestAnimations::OpenChest);
  skipBtn.OnClick.Connect(*this, &OpenChestAnimations::UnhideAllItems);
  AddClips();
}

void OpenChestAnimations::AddClips() {
  const Vec2 rest{1, 1};
  // The chest hangs 900 above its place until 0.3 s, then falls. The single rotation key clears
  // any tilt that an interrupted clip has left.
  chestAnimator.AddClip(kIntroState, 1)
      .Opacity(chestCg, {{0, 0}, {0.15f, 1}})
      .Position(chestImg, {{0.3f, {0, -900}}, {kLandingTime, {0, 0}, Ease::InQuad}})
      .Rotation(chestImg, {{0, 0}})
      .Stretch(chestImg,
               {{kLandingTime, {0.9f, 1.12f}}, {0.7f, {1.2f, 0.78f}, Ease::OutQuad}, {1, rest, Ease::OutBack}})
      .Event(kLandingTime, [this] { landing_.Play(); })
      .Then(kWaitState);

  // Something inside wants out.
  chestAnimator.AddClip(kWaitState, 1.8f)
      .Stretch(chestImg, {{0.9f, rest}, {1.1f, {1.06f, 0.93f}}, {1.25f, {0.96f, 1.06f}}, {1.6f, rest, Ease::OutBack}})
      .Rotation(chestImg, {{1.1f, 0}, {1.2f, -4}, {1.32f, 4}, {1.44f, -2}, {1.56f, 0}})
      .Loop();

  chestAnimator.AddClip(kOpeningState, kOpeningTime)
      .Opacity(chestCg, {{kBurstTime, 1}, {kOpeningTime, 0}})
      .Position(chestImg, {{kBurstTime, {0, 0}}, {kOpeningTime, {0, -30}, Ease::OutQuad}})
      .Stretch(chestImg,
               {{0, rest}, {kBurstTime, {1.22f, 0.8f}, Ease::InQuad}, {kOpeningTime, {1.02f, 1.28f}, Ease::OutQuad}})
      .Track([this](float seconds) {
        // Strain climbs from 0 to 1 up to the burst and is 0 from then on, which also clears the
        // tilt and the flash. At 0.1 s it is 0.5, so the shake stays within 4 either way and the
        // flash is 0.8 * 0.25 = 0.2.
        const float strain = seconds < kBurstTime ? seconds / kBurstTime : 0;
        chestImg.SetLocalRotation(8 * strain * std::sin(60 * seconds));
        chestImg.paint.flash = 0.8f * strain * strain;
      })
      .Event(kBurstTime, [this] { BurstLid(); })
      .Event(kOpeningTime, [this] { OnChestOpeningAnimationEnded(); });
}

void OpenChestAnimations::PlayChestIntroAnimation(const Chest& chest, const ChestContents& chestItems) {
  // Only the address is kept, and BurstLid reads the open picture through it later, so the chest
  // has to outlive the opening. The contents are copied.
  currentChest = &chest;
  currentContent = chestItems;
  ClearItems();
  chestCg.SetActive(true);
  openChestBtn.SetActive(true);
  // BurstLid leaves the open picture behind, so the closed one is put back for each chest.
  chestImg.SetPicture(chest.Logo());
  chestImg.paint.flash = 0;
  chestAnimator.Play(kIntroState);
  SoundsManager::PlayChestAppearSound();
}

void OpenChestAnimations::OpenChest() {
  // Goes first, so that a second tap cannot start the opening clip again.
  openChestBtn.SetActive(false);
  OnOpeningStarted.Raise();
  chestAnimator.Play(kOpeningState);
  SoundsManager::PlayChestOpenSound();
  if (TutorialController::IsActive) TutorialController::OnChestClicked();
}

void OpenChestAnimations::BurstLid() {
  chestImg.SetPicture(currentChest->OpenLogo());
  burst_.Play();
  OnLidBurst.Raise();
}

void OpenChestAnimations::OnChestOpeningAnimationEnded() { PlayCardsAppearanceAnimation(currentContent); }

void OpenChestAnimations::PlayCardsAppearanceAnimation(const ChestContents& chestItems) {
  // After the opening clip `chestItems` is currentContent itself, so ClearItems must leave
  // currentContent alone.
  currentContent = chestItems;
  ClearItems();
  chestAnimator.Stop();
  chestCg.SetActive(false);
  // OpenChest has done this already after a tap, but a direct call skips it, and the full-size
  // button would stay active over the cards.
  openChestBtn.SetActive(false);
  Restart(itemsRoutine_, ShowItems());
}

void OpenChestAnimations::UnhideAllItems() {
  SoundsManager::PlayDefaultCardOpenSound();
  for (ChestItem* item : items) item->Unhide(false);
}

void OpenChestAnimations::ClearItems() {
  // The routine is stopped before the cards go, because it reaches them through the pointers in
  // `items` each time it resumes.
  StopItemsAnimation();
  items.clear();
  itemsShown = 0;
  cardsGrid.DestroyChildren();
  status.SetPlainText("");
  skipBtn.SetActive(false);
}

void OpenChestAnimations::CreateItems() {
  const int count = static_cast<int>(currentContent.size());
  const bool scrolls = count > kMostItemsInView;
  const int columns = scrolls ? kScrolledColumns : ColumnsFor(count);
  // Rounds up: 5 cards in 3 columns need (5 + 2) / 3 = 2 rows. With 30 cards only 16 are counted,
  // which gives 4 rows, and the rest are scrolled to. No cards still make one row, as the room is
  // divided by it.
  const int rows = std::max((std::min(count, kMostItemsInView) + columns - 1) / columns, 1);
  const Vec2 room = kItemsArea / Vec2(columns, rows) / ChestItem::kCellShare;
  // The tighter of the cell's width and height decides, up to a cap that is larger for a single
  // card.
  const float size = std::floor(std::min({room.x, room.y, count == 1 ? kLoneItemSize : kMaxItemSize}));

  const Vec2 cell = size * ChestItem::kCellShare;
  auto& grid = scrolls ? cardsGrid.Add<ScrollView>(At::Fill().Named("items"))
                             .Content()
                             .Add<Grid>(At::Size(kFill, kAuto).Margin({0, size * kTagRoom, 0, 0}), columns, cell,
                                        Vec2(), Align::Center)
                       : cardsGrid.Add<Grid>(At::Center(), columns, cell, Vec2(), Align::Center);
  for (int i = 0; i < count; ++i) {
    auto& item = grid.Add<ChestItem>(At::Fill().Named("item"), size);
    item.OnUnhidden.Connect(*this, [this] {
      ++itemsShown;
      CheckStatus();
    });
    items.push_back(&item);
  }
}

Routine OpenChestAnimations::ShowItems() {
  CreateItems();
  co_await NextFrame();
  // Up to 16 cards come 0.25 s apart; 40 cards come 4 / 40 = 0.1 s apart. The lower bound of 1
  // avoids dividing by zero when there are none.
  const float interval =
      std::min(kItemInterval, kLongestAppearance / static_cast<float>(std::max<std::size_t>(items.size(), 1)));
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->SetItem(currentContent[i], CanvasPosition());
    co_await Seconds(interval);
  }
  co_await Seconds(kPromptDelay);
  // OpenChestScreen::ShowSummary stops this routine, so a summary that arrives during the wait is
  // not asked for again here.
  CheckStatus();
  if (TutorialController::IsActive && !items.empty()) TutorialController::OnChestItemsAppeared();
}

void OpenChestAnimations::CheckStatus() {
  // Empty contents compare 0 with 0, so nothing remains and the final screen follows without a
  // tap.
  const bool itemsRemain = itemsShown < items.size();
  skipBtn.SetActive(itemsRemain);
  if (itemsRemain) return status.Localize("Tap_Card");
  status.SetPlainText("");
  OpenChestManager::Instance->ShowFinalScreen();
}
