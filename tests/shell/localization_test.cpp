/*
 * Starts the game with different stored and device languages to see which one wins, then checks
 * how a text is looked up, filled with values and loaded from a table. The chosen language is
 * static state that labels follow when it changes, so a test reads its effect right after the call
 * that changes it.
 */
#include "core/preferences.h"
#include "engine/scene/scene.h"
#include "shell/localization_manager.h"
#include "shell/widgets/localized_text.h"
#include "support/game_test.h"

namespace {

using Localization = GameTest;
using Language = LocalizationManager::LanguageType;

// A stored 7 beats the device's "de". A stored -1 lets the device's "uk" decide, and a stored 10
// is refused just the same, where "it" then ends in English.
TEST_F(Localization, TheDeviceChoosesTheLanguageOnlyWhileNoSoundChoiceIsStored) {
  const struct {
    int stored;
    const char* device;
    Language expected;
  } cases[] = {{-1, "uk", Language::UKRAINIAN}, {10, "it", Language::ENGLISH}, {7, "de", Language::JAPANESE}};
  for (const auto& [stored, device, expected] : cases) {
    Preferences::SetInt("SelectedLanguage", stored);
    options.game.language = device;
    // The preference and the device language are both set before this, since the choice is made
    // while the game starts. The result is also written back, replacing an unsound number.
    Restart();
    EXPECT_EQ(LocalizationManager::SelectedLanguage, expected) << device;
    EXPECT_EQ(Preferences::GetInt("SelectedLanguage"), static_cast<int>(expected));
  }
}

TEST_F(Localization, ALabelFollowsItsKeyAcrossLanguagesAndAMissingTextShowsTheKey) {
  auto& label = Scene::Instance->Root().Add<LocalizedText>("Yes_Key", TextStyle());
  // The label was built with another key, so the text checked below proves that the later key is
  // the one it keeps when the language changes.
  label.Localize("Cancel_Key");
  LocalizationManager::ChangeLanguage(Language::DEUTSCH);
  EXPECT_EQ(label.Text(), "Abbrechen");
  EXPECT_EQ(LocalizationManager::GetTranslate("Unheard of"), "Unheard of");
  EXPECT_EQ(LocalizationManager::GetTranslate("Cancel_Key", 10), "Cancel_Key");
  // Values go in once and are not scanned again: {0} becomes the literal "{1}", which stays as it
  // is, and {2} has no value, so it stays too.
  EXPECT_EQ(LocalizationManager::Format("{1} {0} {2}", "{1}", 7), "7 {1} {2}");
}

TEST(TextTable, ALaterEntryReplacesAnEarlierOneAndAMalformedTableIsRefused) {
  const auto table = LocalizationManager::ParseTable(
      "<Keys><a Name='k'><Translates><x>old</x></Translates></a>"
      "<b Name='k'><Translates><x>new</x><y>neu</y></Translates></b></Keys>");
  // The later entry replaces the whole list and is not merged into it. The texts stand in the
  // order of their elements, whatever those are called.
  EXPECT_THAT(table.at("k"), testing::ElementsAre("new", "neu"));
  EXPECT_THROW(LocalizationManager::ParseTable("<Keys><a>"), std::invalid_argument);
}

}  // namespace
