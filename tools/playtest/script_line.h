#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of one line of a script, which a command takes from left to right. Double quotes keep a word with spaces
// together, and a word that begins with # begins a comment. Asking for what is not there throws.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view line);

  bool IsAtEnd() const { return next_ == words_.size(); }
  bool IsAtNumber() const;

  std::string Word();
  float Number();
  float NumberOr(float fallback) { return IsAtEnd() ? fallback : Number(); }
  std::vector<std::string> RemainingWords();
  // The remaining words, at least one, with a space between them.
  std::string Text();

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};
