#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/test_bench/test_controller.h"

// The bench's text fields, read and written. A piece that names nothing known is left out, and told in `problems`.
namespace BenchForms {

struct Problems {
  std::vector<std::string> lines;
  bool Empty() const { return lines.empty(); }
};

// "CELL:CARD:LEVEL, ...", cells counted from 0; the level may be left out.
std::array<TestCellData, TestController::kCellCount> ParseField(std::string_view text, Problems& problems);
std::string FieldText(const std::array<TestCellData, TestController::kCellCount>& field);
// "EFFECT:LEVEL, ...": the level may be left out.
std::vector<TestSkill> ParseSkills(std::string_view text, Problems& problems);
std::string SkillsText(const std::vector<TestSkill>& skills);
// "BUFF, ...".
std::vector<BuffSystem::BuffType> ParseBuffs(std::string_view text, Problems& problems);
std::string BuffsText(const std::vector<BuffSystem::BuffType>& buffs);
// A whole number, or 0 for anything else.
int NumberOr0(std::string_view text);

}  // namespace BenchForms
