#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A fault in a content file. The text reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value in a YAML file, which knows where it was written.
struct Node {
  enum class Kind { Text, List, Map };

  struct File {
    std::filesystem::path path;
    // Its folder below the content root; the names written in it are looked up from there.
    std::string folder;
  };

  // Throws a ContentError for malformed YAML and for a key written twice.
  static Node Read(const std::filesystem::path& path, std::string folder);

  // Null if this map has no such key.
  const Node* Find(std::string_view name) const;

  // The items of a list, or the values of a map in file order; these fail on another kind. Nothing at all is empty.
  const std::vector<Node>& AsList() const;
  const std::vector<Node>& AsMap() const;
  const std::string& AsText() const;

  [[noreturn]] void Fail(std::string_view what) const;

  Kind kind = Kind::Text;
  // The key that it stands under in a map.
  std::string key;
  std::string text;
  std::vector<Node> items;
  std::shared_ptr<const File> file;
  int line = 0;
  // No value was written, or `~`. It reads as an empty text, list or map, and as no picture, sound or object.
  bool isNothing = false;
};
