#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sound {

struct Range {
  float min;
  float max;
};

// A value in a recipe file that knows where it stands, so that every complaint names the file and
// the field. Reading it as something that it is not throws std::runtime_error.
class RecipeNode {
 public:
  static RecipeNode Load(const std::filesystem::path& file);

  [[noreturn]] void Fail(std::string_view problem) const;
  // Catches misspelt fields, which would otherwise fall back to their defaults unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  RecipeNode operator[](std::string_view key) const;
  std::optional<RecipeNode> Find(std::string_view key) const;
  std::vector<std::pair<std::string, RecipeNode>> Fields() const;
  // The elements of a list; any other value counts as a list of one.
  std::vector<RecipeNode> Items() const;

  bool IsText() const;
  std::string Text() const;
  float Number(Range range) const;
  float NumberOr(std::string_view key, float fallback, Range range) const;

  template <typename T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string text = Text();
    for (const auto& [name, value] : choices) {
      if (name == text) return value;
    }
    Fail("unknown value \"" + text + "\"");
  }

 private:
  RecipeNode() = default;
  RecipeNode Child(const nlohmann::json& value, std::string_view step) const;

  std::shared_ptr<const nlohmann::json> value_;  // shares ownership of the whole document
  std::string file_;
  std::string field_;
};

}  // namespace sound
