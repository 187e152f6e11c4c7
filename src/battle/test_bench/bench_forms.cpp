/*
 * Turns the bench's text fields into test data and back. Each parser cuts its text with `Pieces`,
 * then reads the parts with `Number` or `ParseEnum`. A piece that does not fit adds a line to
 * `problems` and is skipped, and the pieces after it are still read. The writers use the same
 * syntax as the parsers and spell out every level.
 */
#include "battle/test_bench/bench_forms.h"

#include <fmt/format.h>

#include <charconv>
#include <ranges>

#include "core/enum_names.h"
#include "modifiers/buffs/buffs_data.h"
#include "modifiers/skills/effect_data.h"

namespace BenchForms {
namespace {

// Strips spaces and tabs only. For "  ab " the first kept index is 2 and the last is 3, which
// gives a length of 2.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The non-empty pieces between commas, each split at its colons.
std::vector<std::vector<std::string_view>> Pieces(std::string_view text) {
  // The parts are views into `text` and hold only as long as it does. "3:X:2, ,4" gives {3, X, 2}
  // and {4}.
  std::vector<std::vector<std::string_view>> pieces;
  for (const auto piece : text | std::views::split(',')) {
    const std::string_view whole = Trim(std::string_view(piece.begin(), piece.end()));
    // Skipping blanks allows a trailing comma. It also ensures that every piece has a first part,
    // which the parsers read unchecked.
    if (whole.empty()) continue;
    std::vector<std::string_view>& parts = pieces.emplace_back();
    for (const auto part : whole | std::views::split(':'))
      parts.push_back(Trim(std::string_view(part.begin(), part.end())));
  }
  return pieces;
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a" is refused, and so is a number too large for an int.
  // "-3" passes, which is why callers check their own ranges.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string Joined(const std::vector<std::vector<std::string_view>>::value_type& parts) {
  return fmt::format("{}", fmt::join(parts, ":"));
}

}  // namespace

std::array<TestCellData, TestController::kCellCount> ParseField(std::string_view text, Problems& problems) {
  std::array<TestCellData, TestController::kCellCount> field{};
  for (const auto& parts : Pieces(text)) {
    const std::optional<int> cell = Number(parts[0]);
    const std::optional<CardType> kind = parts.size() > 1 ? ParseEnum<CardType>(parts[1]) : std::nullopt;
    // A level left out means 1, but one left empty, as in "3:X:", is an error.
    const std::optional<int> level = parts.size() > 2 ? Number(parts[2]) : std::optional(1);
    // The cell is checked for presence before its value is read, and the range check keeps the
    // index below inside the array.
    if (!cell || *cell < 0 || *cell >= TestController::kCellCount || !kind || !level || parts.size() > 3) {
      problems.lines.push_back(fmt::format("Field: no cell, card and level in \"{}\"", Joined(parts)));
      continue;
    }
    // When a cell is named twice, the last valid piece wins.
    field.at(*cell) = {.HasCard = true, .Type = *kind, .FieldLevel = *level};
  }
  return field;
}

std::string FieldText(const std::array<TestCellData, TestController::kCellCount>& field) {
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The index is the cell's number, so empty cells can be left out without shifting the others.
    if (field[i].HasCard) pieces.push_back(fmt::format("{}:{}:{}", i, EnumName(field[i].Type), field[i].FieldLevel));
  }
  return fmt::format("{}", fmt::join(pieces, ", "));
}

std::vector<TestSkill> ParseSkills(std::string_view text, Problems& problems) {
  std::vector<TestSkill> skills;
  for (const auto& parts : Pieces(text)) {
    const auto effect = ParseEnum<SkillSystem::EffectType>(parts[0]);
    const std::optional<int> level = parts.size() > 1 ? Number(parts[1]) : std::optional(1);
    if (!effect || !level || parts.size() > 2) {
      problems.lines.push_back(fmt::format("Skills: no effect and level in \"{}\"", Joined(parts)));
      continue;
    }
    // Kept in the order written, and an effect named twice is listed twice.
    skills.push_back({.Effect = *effect, .level = *level});
  }
  return skills;
}

std::string SkillsText(const std::vector<TestSkill>& skills) {
  std::vector<std::string> pieces;
  pieces.reserve(skills.size());
  for (const TestSkill& skill : skills) pieces.push_back(fmt::format("{}:{}", EnumName(skill.Effect), skill.level));
  return fmt::format("{}", fmt::join(pieces, ", "));
}

std::vector<BuffSystem::BuffType> ParseBuffs(std::string_view text, Problems& problems) {
  std::vector<BuffSystem::BuffType> buffs;
  for (const auto& parts : Pieces(text)) {
    // A buff has no level, so a piece with any colon in it is refused.
    const auto buff = parts.size() == 1 ? ParseEnum<BuffSystem::BuffType>(parts[0]) : std::nullopt;
    if (!buff) {
      problems.lines.push_back(fmt::format("Buffs: no buff \"{}\"", Joined(parts)));
      continue;
    }
    buffs.push_back(*buff);
  }
  return buffs;
}

std::string BuffsText(const std::vector<BuffSystem::BuffType>& buffs) {
  std::vector<std::string_view> names;
  names.reserve(buffs.size());
  for (const BuffSystem::BuffType buff : buffs) names.push_back(EnumName(buff));
  return fmt::format("{}", fmt::join(names, ", "));
}

// `Number` accepts no blanks, hence the trim: " 12 " gives 12, while "1.5" and an empty text give
// 0.
int NumberOr0(std::string_view text) { return Number(Trim(text)).value_or(0); }

}  // namespace BenchForms
