#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "core/files.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "shell/localization_manager.h"

namespace {

const LocalizationManager::Table& Table() {
  static const auto table = LocalizationManager::ParseTable(ReadFile(Folders::Build() / "text/localization.xml"));
  return table;
}

// A key is a string that ends in _Key, or any that is handed straight to something that translates it. A part of a
// key, as in `name + "_Key"` or "{}_Key", is none.
std::set<std::string> KeysUsedIn(const std::string& source) {
  static const std::regex kBySuffix(R"re("([A-Za-z0-9][^"{}]*_Key)")re");
  static const std::regex kByCall(R"re((?:\b(?:GetTranslate|Localize|LocalizationManager::Format)\(\s*)re"
                                  R"re(|<LocalizedText>\((?:[^"(),;]|\((?:[^()]|\([^()]*\))*\))*,\s*))re"
                                  R"re("([^"{]+)"\s*[,)])re");
  static constexpr std::size_t kLongestCall = 300;

  // Regular expressions are too slow for whole files, so they only look where a mark is.
  std::set<std::string> keys;
  const auto collect = [&](std::string_view mark, const std::regex& pattern, auto startOf) {
    for (auto at = source.find(mark); at != std::string::npos; at = source.find(mark, at + 1)) {
      const std::string text = source.substr(startOf(at), kLongestCall);
      std::smatch match;
      if (std::regex_search(text, match, pattern, std::regex_constants::match_continuous)) keys.insert(match[1]);
    }
  };
  collect("_Key\"", kBySuffix, [&](std::size_t at) { return source.rfind('"', at); });
  for (const char* call : {"GetTranslate(", "Localize(", "LocalizationManager::Format(", "<LocalizedText>("}) {
    collect(call, kByCall, std::identity());
  }
  keys.erase("ChangeLog_Message_Key");  // A key of the remote configuration.
  return keys;
}

std::set<std::string> PlaceholdersIn(const std::string& text) {
  std::set<std::string> placeholders;
  for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    placeholders.insert(text.substr(at, text.find('}', at) - at + 1));
  }
  return placeholders;
}

TEST(TextTable, TheSearchFindsKeysWithAndWithoutTheSuffix) {
  const std::string source = R"(
      Show("Coins_Key", name + "_Key", fmt::format("Rank_{}_Key", rank), GetTranslate("Usual"));
      title.Localize("Message", 3);
      label.Localize("Hero_" + name);
      Add<LocalizedText>(At::Size(Half(1), 2).Named("rarity"),
                         "Rare", Theme::kBody);
      Add<LocalizedText>(At::Fill(), key, StyleOf("name"));)";
  EXPECT_THAT(KeysUsedIn(source), testing::ElementsAre("Coins_Key", "Message", "Rare", "Usual"));
}

TEST(TextTable, HasEveryKeyThatTheCodeAndTheDataUse) {
  const std::filesystem::path project = std::filesystem::canonical(Folders::Assets()).parent_path();
  std::size_t uses = 0;
  for (const char* folder : {"src", "assets/data"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(project / folder)) {
      if (!file.is_regular_file()) continue;
      for (const std::string& key : KeysUsedIn(ReadFile(file))) {
        ++uses;
        if (!Table().contains(key)) ADD_FAILURE() << key << " of " << file.path() << " is missing from assets/text";
      }
    }
  }
  EXPECT_GT(uses, 0u);
}

TEST(TextTable, EveryTranslationIsThereWithTheSamePlaceholdersAndCanBeDrawn) {
  constexpr auto kEnglish = static_cast<std::size_t>(LocalizationManager::LanguageType::ENGLISH);
  for (const auto& [key, translations] : Table()) {
    ASSERT_EQ(std::ssize(translations), LocalizationManager::kLanguageCount) << key;
    for (const std::string& text : translations) {
      EXPECT_NE(text.find_first_not_of(" \t\n"), std::string::npos) << key << " has an empty translation";
      EXPECT_EQ(PlaceholdersIn(text), PlaceholdersIn(translations[kEnglish])) << key << ": " << text;
      for (std::size_t byte = 0; byte < text.size();) {
        const char32_t code = DecodeUtf8(text, byte);
        EXPECT_TRUE(Fonts::HasGlyph(code)) << key << ": no font has " << EncodeUtf8(code);
      }
    }
  }
}

}  // namespace
