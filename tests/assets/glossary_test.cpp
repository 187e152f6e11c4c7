/*
 * Checks the game's texts against a glossary that gives each term its names and the words to
 * avoid, language by language. ReadGlossary and Split turn the XML into lower-case lists, and
 * Synonyms searches a table of texts for avoided words once the proper names are cut out. Two
 * tests hold the real texts to the real glossary, and the last one tries the search itself on a
 * small glossary of its own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <array>
#include <sstream>

#include "core/files.h"
#include "engine/text/utf8.h"
#include "shell/localization_manager.h"

namespace {

// The languages as the glossary and the text files name them, in the table's order.
constexpr std::array<const char*, LocalizationManager::kLanguageCount> kCodes{"ru", "en", "es", "de", "uk",
                                                                              "fr", "pt", "ja", "ko", "zh"};

struct Term {
  std::string name;
  // The texts that have to use the term by one of its names.
  std::vector<std::string> keys;
  // By language: the name and its forms, and the words that must not stand for it; all in lower case.
  std::array<std::vector<std::string>, LocalizationManager::kLanguageCount> forms;
  std::array<std::vector<std::string>, LocalizationManager::kLanguageCount> avoided;
};

// Empty parts are dropped, so an empty text gives an empty list. Erase depends on this. Spaces
// stay, as a name may be several words.
std::vector<std::string> Split(std::string_view text, char mark) {
  std::vector<std::string> parts;
  std::istringstream stream{std::string(text)};
  for (std::string part; std::getline(stream, part, mark);) {
    if (!part.empty()) parts.push_back(ToLowerCase(part));
  }
  return parts;
}

std::vector<Term> ReadGlossary(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) throw std::invalid_argument("The glossary is malformed");
  std::vector<Term> terms;
  for (const pugi::xml_node node : document.child("Glossary").children("Term")) {
    Term& term = terms.emplace_back();
    term.name = node.attribute("Name").value();
    std::istringstream keys(node.attribute("Keys").value());
    for (std::string key; keys >> key;) term.keys.push_back(key);
    for (std::size_t language = 0; language < kCodes.size(); ++language) {
      // A missing element or attribute reads as an empty text in pugixml, so a language without an
      // entry gets empty lists here and is reported by the first test.
      const pugi::xml_node entry = node.child(kCodes[language]);
      term.forms[language] = Split(entry.child_value(), '|');
      term.avoided[language] = Split(entry.attribute("Avoid").value(), '|');
    }
  }
  return terms;
}

// Parsed at the first use and then shared by the tests.
const LocalizationManager::Table& Table() {
  static const auto table = LocalizationManager::ParseTable(ReadFile(Folders::Build() / "text/localization.xml"));
  return table;
}

const std::vector<Term>& Glossary() {
  static const auto terms = ReadGlossary(ReadFile(Folders::Assets() / "text/glossary.xml"));
  return terms;
}

// Searches on from the place of the cut, since the rest of the text has moved up to it: "ab" taken
// from "ababc" leaves "c". `part` must not be empty, because an empty text is found everywhere and
// the loop would not end.
void Erase(std::string& text, const std::string& part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// Each text that names a glossary thing by another word, as "KEY (language): word in «text»".
std::vector<std::string> Synonyms(const std::vector<Term>& terms, const LocalizationManager::Table& table) {
  std::vector<std::string> found;
  for (const auto& [key, translations] : table) {
    for (std::size_t language = 0; language < translations.size() && language < kCodes.size(); ++language) {
      // The names come out first, so that "Chancengleichheit" does not read as "Gleichheit".
      std::string text = ToLowerCase(translations[language]);
      // The names of all terms are cut before any avoided word is looked for, since one term's
      // name may contain a word that another term avoids.
      for (const Term& term : terms) {
        for (const std::string& form : term.forms[language]) Erase(text, form);
      }
      for (const Term& term : terms) {
        for (const std::string& word : term.avoided[language]) {
          if (text.find(word) != std::string::npos) {
            // Quotes the text as it is written, not the lower-case copy with its names cut out.
            found.push_back(fmt::format("{} ({}): {} for {} in «{}»", key, kCodes[language], word, term.name,
                                        translations[language]));
          }
        }
      }
    }
  }
  return found;
}

TEST(Glossary, EveryTermHasANameInEachLanguageAndItsTextsUseIt) {
  // An empty glossary would pass every check below without testing anything.
  ASSERT_FALSE(Glossary().empty());
  for (const Term& term : Glossary()) {
    for (std::size_t language = 0; language < kCodes.size(); ++language) {
      EXPECT_FALSE(term.forms[language].empty()) << term.name << " has no name in " << kCodes[language];
    }
    for (const std::string& key : term.keys) {
      const auto entry = Table().find(key);
      // An assertion and not an expectation, because the lines below read through `entry`.
      ASSERT_NE(entry, Table().end()) << key << " of " << term.name << " is no text";
      for (std::size_t language = 0; language < kCodes.size(); ++language) {
        const std::string text = ToLowerCase(entry->second.at(language));
        // One name or form anywhere in the text is enough, so inflected words pass when the
        // glossary lists them or their stem.
        EXPECT_TRUE(std::ranges::any_of(term.forms[language],
                                        [&](const std::string& form) { return text.find(form) != std::string::npos; }))
            << key << " (" << kCodes[language] << ") «" << entry->second.at(language) << "» does not say "
            << term.forms[language].front() << " for " << term.name;
      }
    }
  }
}

TEST(Glossary, NoTextNamesAGlossaryThingByAnotherWord) {
  // Each finding is a failure of its own, so one run lists them all.
  for (const std::string& synonym : Synonyms(Glossary(), Table())) ADD_FAILURE() << synonym;
}

TEST(Glossary, TheSearchSeesAnAvoidedWordInAnyCaseButNotInsideTheNameItself) {
  const auto terms = ReadGlossary(R"(<Glossary><Term Name="Equal Footing">
      <de Avoid="Gleichheit">Chancengleichheit</de><ru Avoid="Равенств|PvP">На равных|на равных</ru></Term></Glossary>)");
  // The languages not under test hold "-", which matches nothing. Index 3 is German and index 0
  // Russian, as in kCodes.
  std::vector<std::string> german(LocalizationManager::kLanguageCount, "-");
  std::vector<std::string> russian = german;
  german[3] = "Heute: Chancengleichheit!";
  russian[3] = "Decks für GLEICHHEIT";
  russian[0] = "Колоды РАВЕНСТВА, игра в pvp";
  const LocalizationManager::Table table{{"A", german}, {"B", russian}};
  // Exactly three findings, so text A must give none: its only "gleichheit" lies inside the name.
  // In text B the stem "равенств" is found in "РАВЕНСТВА", and "PvP" in "pvp", since both sides
  // are in lower case.
  EXPECT_THAT(Synonyms(terms, table), testing::UnorderedElementsAre(testing::StartsWith("B (de): gleichheit"),
                                                                    testing::StartsWith("B (ru): равенств"),
                                                                    testing::StartsWith("B (ru): pvp")));
}

}  // namespace
