/*
 * Splits a script line into words once, in the constructor, and then hands them out through a
 * cursor that only moves forward. Word() alone advances it and throws at the end, and the other
 * takers are built on it.
 */
#include "playtest/script_line.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

std::optional<float> ToNumber(const std::string& word) {
  float number = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word has to be a finite number: "12x" stops early, and "inf" parses but is refused.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view line) {
  std::istringstream stream{std::string(line)};
  // The hash is looked for only where a word would begin, so a#b stays one word.
  while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
    if (!(stream >> std::quoted(words_.emplace_back()))) throw std::invalid_argument("A closing quote is missing");
  }
}

bool ScriptLine::IsAtNumber() const { return !IsAtEnd() && ToNumber(words_[next_]); }

std::string ScriptLine::Word() {
  if (IsAtEnd()) throw std::invalid_argument("An argument is missing");
  return words_[next_++];
}

float ScriptLine::Number() {
  const std::string word = Word();
  if (const auto number = ToNumber(word)) return *number;
  throw std::invalid_argument(word + " is not a number");
}

std::vector<std::string> ScriptLine::RemainingWords() {
  std::vector<std::string> words;
  while (!IsAtEnd()) words.push_back(Word());
  return words;
}

std::string ScriptLine::Text() {
  std::string text = Word();
  while (!IsAtEnd()) text += " " + Word();
  return text;
}
