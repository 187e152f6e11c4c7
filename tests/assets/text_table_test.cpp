/*
 * Checks the built localization table against the code that uses it and against itself. Small text
 * scanners pull translation keys out of sources and data, and placeholders and plural blocks out
 * of translations; the tests compare what they find with the parsed table. The scanners work on
 * plain text, not on parsed C++, so they know only the spellings covered by their patterns and
 * marks. The last test goes through LocalizationManager::Fill to see that a count really selects
 * the right word form.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "gamedata/utils/currency_extensions.h"
#include "shell/localization_manager.h"

namespace {

// The table is parsed on the first call and shared by the tests after that, so the text build must
// have produced the XML before any of them runs. The reference stays valid until the program ends.
const LocalizationManager::Table& Table() {
  static const auto table = LocalizationManager::ParseTable(ReadFile(Folders::Build() / "text/localization.xml"));
  return table;
}

// A key is a string that ends in _Key, or any that is handed straight to something that translates it. A part of a
// key, as in `name + "_Key"` or "{}_Key", is none.
std::set<std::string> KeysUsedIn(const std::string& source) {
  // The first character must be a letter or digit, which turns down a bare "_Key" glued to a name,
  // and braces are excluded, which turns down "Rank_{}_Key".
  static const std::regex kBySuffix(R"re("([A-Za-z0-9][^"{}]*_Key)")re");
  // The literal must be followed by a comma or a closing bracket, so "Hero_" + name does not
  // count. For LocalizedText the key is the second argument: the first is skipped up to its comma,
  // with brackets nested at most two deep, as in At::Size(Half(1), 2).
  static const std::regex kByCall(R"re((?:\b(?:GetTranslate|Localize|LocalizationManager::Format)\(\s*)re"
                                  R"re(|<LocalizedText>\((?:[^"(),;]|\((?:[^()]|\([^()]*\))*\))*,\s*))re"
                                  R"re("([^"{]+)"\s*[,)])re");
  // Characters looked at from the start of a match. A call whose key ends beyond this window is
  // not found.
  static constexpr std::size_t kLongestCall = 300;

  // Regular expressions are too slow for whole files, so they only look where a mark is.
  std::set<std::string> keys;
  // The pattern is anchored to the first character of the window (match_continuous), so startOf
  // must return exactly where a match would begin, given where the mark was found.
  const auto collect = [&](std::string_view mark, const std::regex& pattern, auto startOf) {
    for (auto at = source.find(mark); at != std::string::npos; at = source.find(mark, at + 1)) {
      const std::string text = source.substr(startOf(at), kLongestCall);
      std::smatch match;
      if (std::regex_search(text, match, pattern, std::regex_constants::match_continuous)) keys.insert(match[1]);
    }
  };
  // This mark sits at the end of a key, so the window starts at the nearest quote before it; the
  // marks below already sit where their pattern starts.
  collect("_Key\"", kBySuffix, [&](std::size_t at) { return source.rfind('"', at); });
  for (const char* call : {"GetTranslate(", "Localize(", "LocalizationManager::Format(", "<LocalizedText>("}) {
    collect(call, kByCall, std::identity());
  }
  keys.erase("ChangeLog_Message_Key");  // A key of the remote configuration.
  return keys;
}

// A block of plural forms, {0|one:chest|other:chests}, counts as the placeholder {0}.
std::set<std::string> PlaceholdersIn(const std::string& text) {
  std::set<std::string> placeholders;
  for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    // Cutting at the first bar or closing brace turns both {0} and {0|one:a|other:b} into {0}. The
    // set drops order and repetition, so a translation may move or repeat a placeholder.
    placeholders.insert(text.substr(at, text.find_first_of("|}", at) - at) + "}");
  }
  return placeholders;
}

// The categories named by each block of plural forms in a text, such as {"one", "other"} for {0|one:a|other:b}.
std::vector<std::set<std::string>> PluralBlocksIn(const std::string& text) {
  std::vector<std::set<std::string>> blocks;
  for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    const std::size_t close = text.find('}', at);
    std::string_view inside = std::string_view(text).substr(at + 1, close - at - 1);
    if (inside.find('|') == std::string_view::npos) continue;
    std::set<std::string>& categories = blocks.emplace_back();
    // Drops the placeholder's name, then eats one form per turn. From "0|one:a|other:b" it first
    // leaves "one:a|other:b", stores "one", then leaves "other:b" and stores "other".
    for (inside.remove_prefix(inside.find('|') + 1); !inside.empty();) {
      const std::string_view form = inside.substr(0, inside.find('|'));
      categories.emplace(form.substr(0, form.find(':')));
      // The last form has no bar after it, so the extra one is capped; removing more than the view
      // holds would be undefined.
      inside.remove_prefix(std::min(inside.size(), form.size() + 1));
    }
  }
  return blocks;
}

TEST(TextTable, TheSearchFindsKeysWithAndWithoutTheSuffix) {
  const std::string source = R"(
      Show("Coins_Key", name + "_Key", fmt::format("Rank_{}_Key", rank), GetTranslate("Usual"));
      title.Localize("Message", 3);
      label.Localize("Hero_" + name);
      Add<LocalizedText>(At::Size(Half(1), 2).Named("rarity"),
                         "Rare", Theme::kBody);
      Add<LocalizedText>(At::Fill(), key, StyleOf("name"));)";
  // ElementsAre can fix the order because a std::set is sorted.
  EXPECT_THAT(KeysUsedIn(source), testing::ElementsAre("Coins_Key", "Message", "Rare", "Usual"));
}

TEST(TextTable, HasEveryKeyThatTheCodeAndTheDataUse) {
  const std::filesystem::path project = std::filesystem::canonical(Folders::Assets()).parent_path();
  // Counts the keys found, so that a search that finds nothing fails the test instead of passing
  // it with no checks made.
  std::size_t uses = 0;
  for (const char* folder : {"src", "assets/data"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(project / folder)) {
      if (!file.is_regular_file()) continue;
      for (const std::string& key : KeysUsedIn(ReadFile(file))) {
        ++uses;
        // Does not stop the loop, so one run lists every missing key, once for each file that uses
        // it.
        if (!Table().contains(key)) ADD_FAILURE() << key << " of " << file.path() << " is missing from assets/text";
      }
    }
  }
  EXPECT_GT(uses, 0u);
}

TEST(TextTable, EveryTranslationIsThereWithTheSamePlaceholdersAndCanBeDrawn) {
  constexpr auto kEnglish = static_cast<std::size_t>(LocalizationManager::LanguageType::ENGLISH);
  for (const auto& [key, translations] : Table()) {
    // Fatal, unlike the checks below, because they index the list by language.
    ASSERT_EQ(std::ssize(translations), LocalizationManager::kLanguageCount) << key;
    for (const std::string& text : translations) {
      EXPECT_NE(text.find_first_not_of(" \t\n"), std::string::npos) << key << " has an empty translation";
      EXPECT_EQ(PlaceholdersIn(text), PlaceholdersIn(translations[kEnglish])) << key << ": " << text;
      // The loop has no step of its own: it relies on DecodeUtf8 to move byte past the character
      // it read.
      for (std::size_t byte = 0; byte < text.size();) {
        const char32_t code = DecodeUtf8(text, byte);
        EXPECT_TRUE(Fonts::HasGlyph(code)) << key << ": no font has " << EncodeUtf8(code);
      }
    }
  }
}

// Whole numbers reach these categories in each language (see PluralRules), in the table's order of languages; Spanish,
// French and Portuguese "many" is for whole millions only, and reads as "other" where a text leaves it out.
const std::set<std::string> kNeededForms[LocalizationManager::kLanguageCount] = {
    {"one", "few", "many"}, {"one", "other"}, {"one", "other"}, {"one", "other"}, {"one", "few", "many"},
    {"one", "other"},       {"one", "other"}, {"other"},        {"other"},        {"other"}};

TEST(TextTable, EveryBlockOfPluralFormsGivesEachFormThatItsLanguageNeeds) {
  static const std::set<std::string> kKnown{"one", "few", "many", "other"};
  std::size_t blocks = 0;
  for (const auto& [key, translations] : Table()) {
    // The position in the list is the language, and the same number picks the row of kNeededForms.
    // A row left out at the end of that array would be an empty set, which any text satisfies.
    for (std::size_t language = 0; language < translations.size(); ++language) {
      for (const std::set<std::string>& categories : PluralBlocksIn(translations[language])) {
        ++blocks;
        // Both checks need sorted ranges, which std::set provides. This one finds missing forms:
        // {one, other} fails where few and many are needed. The next finds unknown ones, such as a
        // misspelt "others", while a French "many" passes both.
        EXPECT_TRUE(std::ranges::includes(categories, kNeededForms[language])) << key << ": " << translations[language];
        EXPECT_TRUE(std::ranges::includes(kKnown, categories)) << key << ": " << translations[language];
      }
    }
  }
  EXPECT_GT(blocks, 0u);
}

TEST(TextTable, CountsTakeTheFormsOfTheirLanguage) {
  using Language = LocalizationManager::LanguageType;
  // Each row names the placeholder that carries the count. The Russian rows cover the traps of its
  // rules: 21 takes the form of 1, while 12 takes that of 5 although it ends in 2.
  const struct {
    const char* key;
    Language language;
    const char* name;
    int count;
    const char* expected;
  } cases[] = {
      {"Quest_Open_Chests_Key", Language::RUSSIAN, "MAX_AMOUNT", 2, "Откройте 2 сундука"},
      {"Quest_Open_Chests_Key", Language::RUSSIAN, "MAX_AMOUNT", 5, "Откройте 5 сундуков"},
      {"Quest_Open_Chests_Key", Language::RUSSIAN, "MAX_AMOUNT", 21, "Откройте 21 сундук"},
      {"Quest_Open_Chests_Key", Language::UKRAINIAN, "MAX_AMOUNT", 3, "Відкрийте 3 скрині"},
      {"Quest_Open_Chests_Key", Language::ENGLISH, "MAX_AMOUNT", 1, "Open 1 chest"},
      {"Quest_Spend_Mana_Key", Language::RUSSIAN, "MAX_AMOUNT", 2000, "Потратьте 2.000 маны"},
      {"Quest_Merge_Cards_Key", Language::RUSSIAN, "MAX_AMOUNT", 12, "Выполните 12 слияний"},
      {"Quest_Win_PVP_Key", Language::RUSSIAN, "MAX_AMOUNT", 1, "Победите в 1 дуэли"},
      {"Quest_Kill_Units_Key", Language::FRENCH, "MAX_AMOUNT", 1, "Bats 1 monstre"},
      {"Name_Length_Key", Language::RUSSIAN, "1", 21, "От 3 до 21 символа"},
  };
  for (const auto& [key, language, name, count, expected] : cases) {
    // The count is passed as the grouped text that is shown, 2000 as "2.000", so Fill must pick
    // the form from a number with a separator in it.
    const std::string shown = CurrencyExtensions::ToGroupedFormat(count);
    // "0" matters to Name_Length_Key, where it is the lower bound in "3 to 21"; the expected quest
    // texts have no place for it.
    const LocalizationManager::Value values[] = {{"0", "3"}, {name, shown}};
    const std::string& pattern = Table().at(key).at(static_cast<std::size_t>(language));
    EXPECT_EQ(LocalizationManager::Fill(pattern, values, language), expected);
  }
  const std::string hint =
      LocalizationManager::Fill(Table().at("Equality_Entry_Hint_Key").at(0),
                                std::vector<LocalizationManager::Value>{{"0", "1"}}, Language::RUSSIAN);
  // Only the sentence with the count is compared, so the rest of the hint can be reworded freely.
  EXPECT_THAT(hint, testing::StartsWith("Взнос даёт 1 игру этой колодой."));
}

}  // namespace
