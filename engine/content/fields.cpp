/*
 * Reads single values from nodes, and runs ListFields either to fill fields from a map or to copy
 * a component. While reading, Take notes each name that is asked for, so RefuseUnknown can spot
 * other keys and must run after ListFields. While copying there is no map, and values are matched
 * by their position alone.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/text.h"

namespace {

template <class T>
T Expect(const std::optional<T>& value, const Node& node, std::string_view wanted) {
  if (!value) node.Fail(fmt::format("\"{}\" is not {}", node.text, wanted));
  return *value;
}

template <std::size_t Count>
std::array<float, Count> Numbers(const Node& node, std::string_view form) {
  if (node.kind != Node::Kind::List || node.items.size() != Count) node.Fail(fmt::format("{} is needed here", form));
  std::array<float, Count> numbers{};
  for (std::size_t i = 0; i < Count; ++i) Parse(node.items[i], nullptr, numbers[i]);
  return numbers;
}

}  // namespace

void Parse(const Node& node, Object*, bool& value) {
  value = node.AsText() == "true";
  // Only the exact words pass: "yes" and "True" fail.
  if (!value && node.text != "false") node.Fail(fmt::format("\"{}\" is not true or false", node.text));
}

void Parse(const Node& node, Object*, int& value) {
  value = Expect(Text::ParseInt(node.AsText()), node, "a whole number");
}

void Parse(const Node& node, Object*, float& value) {
  std::optional<float> number = Text::ParseFloat(node.AsText());
  if (number && !std::isfinite(*number)) number.reset();
  value = Expect(number, node, "a number");
}

void Parse(const Node& node, Object*, std::string& value) { value = node.AsText(); }

void Parse(const Node& node, Object* from, Vec2& value) {
  if (node.kind == Node::Kind::Text) {
    Parse(node, from, value.x);
    value.y = value.x;
  } else {
    const auto [x, y] = Numbers<2>(node, "[x, y]");
    value = {x, y};
  }
}

void Parse(const Node& node, Object*, Rect& value) {
  const auto [left, bottom, right, top] = Numbers<4>(node, "[left, bottom, right, top]");
  value = {{left, bottom}, {right, top}};
}

void Parse(const Node& node, Object*, Color& value) {
  value = Expect(Color::FromHex(node.AsText()), node, "a colour; write \"#rrggbb\" or \"#rrggbbaa\", in quotes");
}

void FailMissingComponent(const Node& node, const std::type_info& type) {
  node.Fail(fmt::format("the object \"{}\" has no {}", node.text, Text::TypeName(type)));
}

// AsMap fails at once on a list or a plain value, while an entry left empty counts as a map
// without keys. The node is not copied and must outlive this object.
Fields::Fields(const Node& map, Object* from) : _map(&map), _from(from) { _asked.reserve(map.AsMap().size()); }

const Node* Fields::Take(std::string_view name, bool required) {
  _asked.emplace_back(name);
  const Node* node = _map->Find(name);
  // A required key with nothing after it counts as missing. An optional one is handed on, and its
  // Parse decides.
  if (required && (!node || node->isNothing)) {
    _map->Fail(fmt::format("{} needs \"{}\"", _map->key.empty() ? "this entry" : _map->key, name));
  }
  return node;
}

void Fields::Check(bool holds, std::string_view what) const {
  // The map is null while copying, so the mode must be tested before it is used.
  if (!holds && _mode == Mode::Read) _map->Fail(what);
}

void Fields::RefuseUnknown() const {
  for (const Node& item : _map->items) {
    if (std::ranges::find(_asked, item.key) != _asked.end()) continue;
    item.Fail(fmt::format("there is no field \"{}\"; the fields are: {}", item.key, fmt::join(_asked, ", ")));
  }
}

Tracked* Fields::CopyOf(Tracked::Id original) const {
  const auto found = _copies->find(Tracked::Resolve(original));
  // Null for what lies outside the copied tree; Redirect then leaves the handle as it was.
  return found == _copies->end() ? nullptr : found->second;
}

void Fields::CopyAll(Component& original, Component& copy, const Copies& copies) {
  // One Fields serves both passes: the first stores the original's values, the second hands them
  // out in the same order, so the third field named gets the third value. Handles are redirected
  // on the way, so the copies must already pair the whole tree, or a handle could stay on the
  // original.
  Fields fields(Mode::Remember, copies);
  original.ListFields(fields);
  fields._mode = Mode::Restore;
  copy.ListFields(fields);
}
