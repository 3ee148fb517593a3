/*
 * Turns a YAML file into a tree of nodes that know their file and line. yaml-cpp reports the text
 * as a stream of events; NodeReader keeps the lists and maps that are still open on a stack, and
 * Place puts each finished value into the innermost one, or makes it the root if none is open.
 * Aliases and merge keys are expanded on the way, so readers of the tree meet only plain copies.
 */
#include "engine/content/node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>

namespace {

class NodeReader final : public YAML::EventHandler {
 public:
  explicit NodeReader(std::shared_ptr<const Node::File> file) : _file(std::move(file)) {}

  Node Read(std::istream& input) {
    // An empty file brings no value, so this root stays, and AsList and AsMap take it as empty.
    _root = Node{.file = _file, .line = 1, .isNothing = true};
    try {
      YAML::Parser parser(input);
      while (parser.HandleNextDocument(*this)) {
      }
    } catch (const YAML::Exception& error) {
      FailUnclosed(error.msg);
      At(error.mark).Fail(error.msg);
    }
    return std::move(_root);
  }

 private:
  struct Unfinished {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;
    bool isBracketed = false;
  };

  Node At(const YAML::Mark& mark, Node::Kind kind = Node::Kind::Text) const {
    // yaml-cpp counts lines from 0.
    return {.kind = kind, .file = _file, .line = mark.line + 1};
  }

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (!_root.isNothing) At(mark).Fail("a file holds one document; check the indentation");
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Node node = At(mark);
    node.isNothing = true;
    Place(std::move(node), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // A list or map is remembered only once it is closed, so an alias inside its own anchor, as in
    // "&a [1, *a]", is not found yet.
    if (!_anchored.contains(anchor)) At(mark).Fail("a value cannot contain itself");
    Place(_anchored.at(anchor), YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Node node = At(mark);
    node.text = text;
    Place(std::move(node), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value style) override {
    _open.push_back({At(mark, Node::Kind::List), anchor, {}, style == YAML::EmitterStyle::Flow});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value style) override {
    _open.push_back({At(mark, Node::Kind::Map), anchor, {}, style == YAML::EmitterStyle::Flow});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  // The reader notices a missing bracket only where the next line fails to continue the list or map, so the fault is
  // the bracket that was opened and not closed.
  void FailUnclosed(const std::string& message) const {
    const bool isList = message == YAML::ErrorMsg::END_OF_SEQ_FLOW;
    if (!isList && message != YAML::ErrorMsg::END_OF_MAP_FLOW) return;
    // From the innermost outwards, passing over lists and maps written by indentation, which have
    // no bracket to close.
    const auto open = std::ranges::find_if(_open.rbegin(), _open.rend(), &Unfinished::isBracketed);
    if (open != _open.rend()) open->node.Fail(fmt::format("the {} on this line is not closed", isList ? "[" : "{"));
  }

  void Close() {
    Unfinished closed = std::move(_open.back());
    // It must leave the stack before Place, which would otherwise put it into itself. Merge keys
    // are expanded before Place too, so an anchor on this map remembers the merged keys as well.
    _open.pop_back();
    ExpandMergeKey(closed.node);
    Place(std::move(closed.node), closed.anchor);
  }

  // `<<: *other` brings in the keys that the map does not have itself.
  static void ExpandMergeKey(Node& map) {
    const Node* merge = map.Find("<<");
    if (!merge) return;
    // Copied, because the pointer leads into the items that are changed below. The map's own keys
    // win wherever they stand: with "o" as {b: 5, c: 6}, the map {a: 1, <<: *o, b: 2} becomes {a:
    // 1, c: 6, b: 2}.
    std::vector<Node> inherited = merge->AsMap();
    std::erase_if(inherited, [&](const Node& item) { return map.Find(item.key); });
    const auto place = map.items.erase(map.items.begin() + (merge - map.items.data()));
    map.items.insert(place, inherited.begin(), inherited.end());
  }

  void Place(Node node, YAML::anchor_t anchor) {
    // Stored before the node gets a key, so an alias takes the key of its own place.
    if (anchor != YAML::NullAnchor) _anchored[anchor] = node;
    if (_open.empty()) {
      _root = std::move(node);
      return;
    }
    Unfinished& parent = _open.back();
    if (parent.node.kind == Node::Kind::Map) {
      // Keys and values of a map arrive in turn, and a waiting key tells that this node is its
      // value.
      if (!parent.key) {
        if (parent.node.Find(node.AsText())) node.Fail(fmt::format("\"{}\" is written twice", node.text));
        parent.key = std::move(node);
        return;
      }
      node.key = std::move(parent.key->text);
      node.line = parent.key->line;
      parent.key.reset();
    }
    parent.node.items.push_back(std::move(node));
  }

  std::shared_ptr<const Node::File> _file;
  Node _root;
  std::vector<Unfinished> _open;
  std::map<YAML::anchor_t, Node> _anchored;
};

[[noreturn]] void FailKind(const Node& node, std::string_view wanted) {
  node.Fail(node.key.empty() ? fmt::format("{} is needed here", wanted)
                             : fmt::format("\"{}\" needs {}", node.key, wanted));
}

}  // namespace

Node Node::Read(const std::filesystem::path& path, std::string folder) {
  std::ifstream input(path);
  if (!input) throw ContentError(path.string() + ":1: the file cannot be read");
  return NodeReader(std::make_shared<File>(path, std::move(folder))).Read(input);
}

const Node* Node::Find(std::string_view name) const {
  if (kind != Kind::Map) return nullptr;
  // The search runs through the items in order, and the pointer is good only until they change.
  const auto found = std::ranges::find(items, name, &Node::key);
  return found == items.end() ? nullptr : &*found;
}

const std::vector<Node>& Node::AsList() const {
  if (kind != Kind::List && !isNothing) FailKind(*this, "a list, as in [a, b]");
  return items;
}

const std::vector<Node>& Node::AsMap() const {
  if (kind != Kind::Map && !isNothing) FailKind(*this, "a map, as in {key: value}");
  return items;
}

const std::string& Node::AsText() const {
  // A value left empty is of this kind too and gives empty text.
  if (kind != Kind::Text) FailKind(*this, "a single value");
  return text;
}

void Node::Fail(std::string_view what) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? file->path.string() : "content", line, what));
}
