#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "shell/widgets/localized_text.h"

// The page of an operator's tool: a title, a status line that says what the tool is doing or what came of it, and a
// body below them for the tool's lists and forms. Tools are read at a desk, so the page is dense and plain, and every
// control on it can be reached with the keyboard.
class DeskPage : public Image {
 public:
  enum class Tone { Neutral, Good, Bad };

  explicit DeskPage(std::string_view titleKey);

  Column& Body() const { return body_; }
  // The values take the place of {0}, {1}...
  template <class... Values>
  void SetStatus(Tone tone, std::string_view key, const Values&... values) {
    status_.Localize(key, values...);
    SetTone(tone);
  }

 private:
  void SetTone(Tone tone);

  LocalizedText& status_;
  Column& body_;
};

// A titled block of a desk page, on a panel.
class DeskSection : public Image {
 public:
  explicit DeskSection(std::string_view titleKey);

  // A row beside the title, for the section's own buttons.
  Row& Actions() const { return actions_; }
  Column& Body() const { return body_; }

 private:
  Row& actions_;
  Column& body_;
};
