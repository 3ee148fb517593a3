#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/content/node.h"
#include "engine/scene/object.h"

class Fields;
class Picture;
class SoundClip;

// A plain struct that lists its fields as a component does can be a field itself, or a record file.
template <class T>
concept Record = requires(T& record, Fields& fields) { record.ListFields(fields); };

// Each of these reads one kind of value or fails with its place. `from` is the object that object paths start at.
// A further kind of value is a further overload beside its type.
void Parse(const Node& node, Object* from, bool& value);
void Parse(const Node& node, Object* from, int& value);
void Parse(const Node& node, Object* from, float& value);
void Parse(const Node& node, Object* from, std::string& value);
// The value as it is written, for a reader that takes it apart itself while the file is held.
inline void Parse(const Node& node, Object*, const Node*& value) { value = &node; }
// [x, y], or one number for both.
void Parse(const Node& node, Object* from, Vec2& value);
// [left, bottom, right, top].
void Parse(const Node& node, Object* from, Rect& value);
// "#rrggbb" or "#rrggbbaa".
void Parse(const Node& node, Object* from, Color& value);
void Parse(const Node& node, Object* from, Handle<Object>& value);
void Parse(const Node& node, Object* from, Template& value);
void Parse(const Node& node, Object* from, std::shared_ptr<const Picture>& value);
// A list of pictures, or the name of a sheet for all of its pictures in order.
void Parse(const Node& node, Object* from, std::vector<std::shared_ptr<const Picture>>& value);
void Parse(const Node& node, Object* from, std::shared_ptr<const SoundClip>& value);
// The member's name.
template <NamedEnum E>
void Parse(const Node& node, Object* from, E& value);
// The path of the object that carries it.
template <std::derived_from<Component> T>
void Parse(const Node& node, Object* from, Handle<T>& value);
template <class T>
void Parse(const Node& node, Object* from, std::optional<T>& value);
template <class T>
void Parse(const Node& node, Object* from, std::vector<T>& value);
template <class Key, class T>
void Parse(const Node& node, Object* from, std::map<Key, T>& value);
template <Record T>
void Parse(const Node& node, Object* from, T& value);

// What ListFields talks to: it either fills the fields from a file, or carries them from an original to its copy.
// For the sake of copying, ListFields must name the same fields in the same order every time.
class Fields {
 public:
  // Pairs each object and component of a copied tree with its copy.
  using Copies = std::map<const Tracked*, Tracked*>;

  Fields(const Node& map, Object* from);

  template <class T>
  void Optional(std::string_view name, T& value) {
    Visit(name, value, false);
  }
  template <class T>
  void Required(std::string_view name, T& value) {
    Visit(name, value, true);
  }

  // Fails the file with `what` unless `holds`.
  void Check(bool holds, std::string_view what) const;

  // Fails the file if it has a key that was not asked for.
  void RefuseUnknown() const;

  static void CopyAll(Component& original, Component& copy, const Copies& copies);

 private:
  enum class Mode { Read, Remember, Restore, Redirect };

  Fields(Mode mode, const Copies& copies) : _mode(mode), _copies(&copies) {}

  const Node* Take(std::string_view name, bool required);
  Tracked* CopyOf(Tracked::Id original) const;

  template <class T>
  void Visit(std::string_view name, T& value, bool required) {
    if (_mode == Mode::Read) {
      if (const Node* node = Take(name, required)) Parse(*node, _from, value);
    } else if (_mode == Mode::Remember) {
      _values.emplace_back(value);
    } else {
      if (_mode == Mode::Restore) value = std::any_cast<T&&>(std::move(_values.at(_restored++)));
      Redirect(value);
    }
  }

  template <class T>
  void Redirect(T& value) {
    if constexpr (Record<T>) {
      Fields inner(Mode::Redirect, *_copies);
      value.ListFields(inner);
    }
  }
  template <class T>
  void Redirect(Handle<T>& value) {
    if (Tracked* copy = CopyOf(value.Identity())) value = static_cast<T&>(*copy);
  }
  template <class T>
  void Redirect(std::optional<T>& value) {
    if (value) Redirect(*value);
  }
  template <class T>
  void Redirect(std::vector<T>& values) {
    for (auto&& value : values) Redirect(value);
  }
  template <class Key, class T>
  void Redirect(std::map<Key, T>& values) {
    for (auto& [key, value] : values) Redirect(value);
  }

  Mode _mode = Mode::Read;
  const Node* _map = nullptr;
  Object* _from = nullptr;
  std::vector<std::string> _asked;
  const Copies* _copies = nullptr;
  std::vector<std::any> _values;
  std::size_t _restored = 0;
};

[[noreturn]] void FailMissingComponent(const Node& node, const std::type_info& type);

template <NamedEnum E>
void Parse(const Node& node, Object*, E& value) {
  const std::optional<E> member = EnumNamed<E>(node.AsText());
  if (!member) {
    std::string known;
    for (const E each : EnumValues<E>()) known += " " + EnumName(each);
    node.Fail("\"" + node.text + "\" is not one of:" + known);
  }
  value = *member;
}

template <std::derived_from<Component> T>
void Parse(const Node& node, Object* from, Handle<T>& value) {
  Handle<Object> object;
  Parse(node, from, object);
  value = object ? object->Find<T>() : nullptr;
  if (object && !value) FailMissingComponent(node, typeid(T));
}

template <class T>
void Parse(const Node& node, Object* from, std::optional<T>& value) {
  value.reset();
  if (!node.isNothing) Parse(node, from, value.emplace());
}

template <class T>
void Parse(const Node& node, Object* from, std::vector<T>& value) {
  value.clear();
  for (const Node& item : node.AsList()) {
    T element{};
    Parse(item, from, element);
    value.push_back(std::move(element));
  }
}

template <class Key, class T>
void Parse(const Node& node, Object* from, std::map<Key, T>& value) {
  value.clear();
  for (const Node& item : node.AsMap()) {
    Key key{};
    Parse(Node{.text = item.key, .file = item.file, .line = item.line}, from, key);
    Parse(item, from, value[key]);
  }
}

template <Record T>
void Parse(const Node& node, Object* from, T& value) {
  Fields fields(node, from);
  value.ListFields(fields);
  fields.RefuseUnknown();
}
