/*
 * Gives checked access to a parsed JSON file. Load makes the root, and each step down yields a
 * node that points into the same document and remembers its file and path. Reading a value of the
 * wrong type or out of range calls Fail, which throws with that path, so callers can use what they
 * get without further checks.
 */
#include "recipe_node.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace sound {

RecipeNode RecipeNode::Load(const std::filesystem::path& file) {
  RecipeNode root;
  root.file_ = file.string();
  std::ifstream stream(file);
  // Fail needs only file_, which is set first; value_ is still empty here and must not be read.
  if (!stream) root.Fail("cannot be read");
  try {
    root.value_ = std::make_shared<nlohmann::json>(nlohmann::json::parse(stream));
  } catch (const nlohmann::json::exception& error) {
    root.Fail(error.what());
  }
  return root;
}

void RecipeNode::Fail(std::string_view problem) const {
  if (field_.empty()) throw std::runtime_error(fmt::format("{}: {}", file_, problem));
  // Gives, for example, "effects.json: boom.layers.0.level: must be a number".
  throw std::runtime_error(fmt::format("{}: {}: {}", file_, field_, problem));
}

void RecipeNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, node] : Fields()) {
    // Fails on the child, so the message names the unknown field and not its parent.
    if (std::ranges::find(keys, key) == keys.end()) node.Fail("unknown field");
  }
}

RecipeNode RecipeNode::operator[](std::string_view key) const {
  std::optional<RecipeNode> child = Find(key);
  if (!child) Fail(fmt::format("\"{}\" is missing", key));
  return *std::move(child);
}

std::optional<RecipeNode> RecipeNode::Find(std::string_view key) const {
  if (!value_->is_object()) Fail("must be an object");
  const auto found = value_->find(key);
  if (found == value_->end()) return std::nullopt;
  return Child(*found, key);
}

std::vector<std::pair<std::string, RecipeNode>> RecipeNode::Fields() const {
  if (!value_->is_object()) Fail("must be an object");
  std::vector<std::pair<std::string, RecipeNode>> fields;
  for (const auto& field : value_->items()) {
    fields.emplace_back(field.key(), Child(field.value(), field.key()));
  }
  return fields;
}

std::vector<RecipeNode> RecipeNode::Items() const {
  // A single value counts as a list of one, and its path gets no index. An empty list is an error,
  // so callers always get at least one item.
  if (!value_->is_array()) return {*this};
  if (value_->empty()) Fail("must not be empty");
  std::vector<RecipeNode> items;
  for (const nlohmann::json& item : *value_) {
    items.push_back(Child(item, std::to_string(items.size())));
  }
  return items;
}

bool RecipeNode::IsText() const { return value_->is_string(); }

std::string RecipeNode::Text() const {
  if (!IsText()) Fail("must be a text");
  return value_->get<std::string>();
}

float RecipeNode::Number(Range range) const {
  if (!value_->is_number()) Fail("must be a number");
  const auto number = value_->get<float>();
  if (number < range.min || number > range.max) {
    Fail(fmt::format("must be between {} and {}", range.min, range.max));
  }
  return number;
}

float RecipeNode::NumberOr(std::string_view key, float fallback, Range range) const {
  const std::optional<RecipeNode> child = Find(key);
  // Only a missing field gives the fallback, which is not checked against the range; a field set
  // to null is found and fails as not being a number.
  return child ? child->Number(range) : fallback;
}

RecipeNode RecipeNode::Child(const nlohmann::json& value, std::string_view step) const {
  RecipeNode child;
  // Shares ownership of the whole document while pointing at one value inside it, so a child
  // copies no JSON and may outlive the node it came from.
  child.value_ = std::shared_ptr<const nlohmann::json>(value_, &value);
  child.file_ = file_;
  child.field_ = field_.empty() ? std::string(step) : fmt::format("{}.{}", field_, step);
  return child;
}

}  // namespace sound
