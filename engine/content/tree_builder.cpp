/*
 * Turns parsed YAML into trees of objects in two passes. Build and the Apply methods create
 * objects and add components without reading their fields, and note in _plans what was written.
 * Fill then reads the fields, which may call back into Resolve or LoadTemplate, and restacks.
 * Plans point at nodes, so the nodes must outlive the builder. The running builder is kept in
 * runtime state, linked to the one outside it, which is how the static Resolve finds the tree
 * under construction.
 */
#include "engine/content/tree_builder.h"

#include <fmt/format.h>

#include <cctype>
#include <ranges>

#include "engine/content/catalog.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/draw/drawable.h"
#include "engine/runtime.h"

namespace {

// Builds nest, because a field can name a template.
struct Construction {
  TreeBuilder* innermost = nullptr;
};

TreeBuilder*& Innermost() { return Runtime::State<Construction>().innermost; }

template <class T>
T Read(const Node& node) {
  T value{};
  Parse(node, nullptr, value);
  return value;
}

// Walks from the last layer to the first and adds just the keys still absent, so later writing
// wins: {size: 1, order: 2} under {size: 3} gives {size: 3, order: 2}. A value is taken whole, not
// merged inside.
Node Merged(const std::vector<const Node*>& layers) {
  Node merged = *layers.back();
  merged.kind = Node::Kind::Map;
  for (const Node* layer : layers | std::views::reverse) {
    for (const Node& item : layer->AsMap()) {
      if (!merged.Find(item.key)) merged.items.push_back(item);
    }
  }
  return merged;
}

void ReadFields(const Node& map, Component& component) {
  Fields fields(map, &component.Self());
  bool enabled = component.IsEnabled();
  fields.Optional("enabled", enabled);
  component.SetEnabled(enabled);
  component.ListFields(fields);
  fields.RefuseUnknown();
}

// The first name of a path, and the rest.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  const std::size_t slash = path.find('/');
  // "a/b/c" gives "a" and "b/c"; "a" gives "a" and an empty rest.
  return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

Handle<Object> SelfOrChild(Object& object, std::string_view path) {
  return path.empty() ? Handle<Object>(object) : object.FindChild(path);
}

}  // namespace

TreeBuilder::TreeBuilder() : _outer(std::exchange(Innermost(), this)) {}

// Runs when a ContentError unwinds too, so a failed build does not stay innermost.
TreeBuilder::~TreeBuilder() { Innermost() = _outer; }

std::vector<std::unique_ptr<Object>> TreeBuilder::BuildScene(const Node& list) {
  TreeBuilder builder;
  for (const Node& node : list.AsList()) builder._roots.push_back(builder.Build(node));
  // Starts after all roots stand, so a field in the first root can name an object in the last.
  for (const auto& root : builder._roots) builder.Fill(*root);
  return std::move(builder._roots);
}

Template TreeBuilder::LoadTemplate(ContentFile& file) {
  // The draft is set after filling ends, so a template still being built is not found here and
  // goes on to the check for cycles.
  if (Template loaded = file.draft.lock()) return loaded;
  const Node& node = file.Yaml();
  // A template loaded for a field gets its own builder, so the search must cover the whole chain.
  for (const TreeBuilder* each = Innermost(); each; each = each->_outer) {
    if (std::ranges::count(each->_openTemplates, &file)) node.Fail("the template names itself in a field");
  }
  TreeBuilder builder;
  builder._openTemplates.push_back(&file);
  std::unique_ptr<Object> root = builder.Build(node);
  // Lets fields in the file name its top by the name written there; see FindUpwards.
  builder._plans[root.get()].templates.push_back(&node);
  builder.Fill(*root);
  Template built = std::move(root);
  file.draft = built;
  return built;
}

std::unique_ptr<Object> TreeBuilder::Build(const Node& node) {
  auto object = std::make_unique<Object>("");
  Apply(node, *object);
  if (object->Name().empty()) node.Fail("an object needs \"name\"");
  return object;
}

// The template comes first, own keys go over it, and overrides come last, because they reach into
// children that the other two bring.
void TreeBuilder::Apply(const Node& node, Object& object) {
  if (const Node* name = node.Find("template")) ApplyTemplate(*name, object);
  for (const Node& item : node.AsMap()) {
    if (item.key != "template" && item.key != "overrides") ApplyKey(item, object);
  }
  if (const Node* overrides = node.Find("overrides")) ApplyOverrides(*overrides, object);
}

void TreeBuilder::ApplyTemplate(const Node& name, Object& object) {
  ContentFile& file = Catalog::Current().Referenced(name, kTemplateEnding);
  if (std::ranges::count(_openTemplates, &file)) name.Fail(fmt::format("the template {} contains itself", name.text));
  _openTemplates.push_back(&file);
  Apply(file.Yaml(), object);
  _openTemplates.pop_back();
  // Added after Apply, so a nested template stands before the one that uses it; FindUpwards relies
  // on this to let the outer name replace the inner.
  _plans[&object].templates.push_back(&file.Yaml());
  file.isPlaced = true;
}

void TreeBuilder::ApplyOverrides(const Node& overrides, Object& object) {
  for (const Node& change : overrides.AsMap()) {
    const Handle<Object> target = object.FindChild(change.key);
    if (!target) change.Fail(fmt::format("\"{}\" has no child \"{}\" to override", object.Name(), change.key));
    Apply(change, *target);
  }
}

void TreeBuilder::ApplyKey(const Node& item, Object& object) {
  if (item.key == "name") {
    object.SetName(item.AsText());
  } else if (item.key == "at") {
    object.SetLocalPosition(Read<Vec2>(item));
  } else if (item.key == "turn") {
    object.SetLocalTurn(Read<float>(item));
  } else if (item.key == "scale") {
    object.SetScale(Read<Vec2>(item));
  } else if (item.key == "depth") {
    object.SetLocalDepth(Read<float>(item));
  } else if (item.key == "active") {
    object.SetOn(Read<bool>(item));
  } else if (item.key == "layer") {
    // Only noted here, because the drawables' own fields are read later and would overwrite it.
    _plans[&object].layer = &item;
  } else if (item.key == "raise") {
    _plans[&object].raise = Read<int>(item);
  } else if (item.key == "children") {
    for (const Node& child : item.AsList()) object.Adopt(Build(child));
  } else if (std::isupper(static_cast<unsigned char>(item.key[0]))) {
    ApplyComponent(item, object);
  } else {
    item.Fail(
        fmt::format("an object has no \"{}\"; it has name, at, turn, scale, depth, active, layer, raise, template, "
                    "children, overrides, and components",
                    item.key));
  }
}

void TreeBuilder::ApplyComponent(const Node& item, Object& object) {
  std::vector<Unfilled>& components = _plans[&object].components;
  const auto known = std::ranges::find_if(components, [&](auto& each) { return each.layers[0]->key == item.key; });
  // A second mention adds a layer to the component instead of a second component.
  if (known != components.end()) return known->layers.push_back(&item);
  const Component::Factory factory = Runtime::Options().components.Find(item.key);
  if (!factory) item.Fail(fmt::format("there is no component \"{}\"; is it registered?", item.key));
  components.push_back({&object.Add(factory), {&item}});
}

void TreeBuilder::Fill(Object& object) {
  // Indexing makes an empty plan where there was none; FindUpwards needs one for the object and
  // its parents.
  for (const auto& [component, layers] : _plans[&object].components) {
    if (layers.size() == 1) {
      ReadFields(*layers[0], *component);
    } else {
      ReadFields(Merged(layers), *component);
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) Fill(object.Child(i));
  // Children are restacked first, so an outer layer replaces an inner one while raises add up:
  // order 1 under raise 2 under raise 10 ends at 13.
  Restack(object);
}

void TreeBuilder::Restack(Object& object) {
  const Plan& plan = _plans[&object];
  if (!plan.layer && plan.raise == 0) return;
  if (plan.layer && !std::ranges::count(Content::EngineSettings().layers, plan.layer->AsText())) {
    plan.layer->Fail("the layer is not one of those in engine.yaml");
  }
  for (const Handle<Drawable>& drawable : object.AllInTree<Drawable>()) {
    if (plan.layer) drawable->SetLayer(plan.layer->AsText());
    drawable->SetOrder(drawable->Order() + plan.raise);
  }
}

Object& TreeBuilder::Resolve(const Node& path, Object& from) {
  const TreeBuilder* builder = Innermost();
  if (!builder) path.Fail("an object cannot be named here");
  const std::string_view first = SplitPath(path.AsText()).first;
  const bool isRelative = first == "." || first == "..";
  const Handle<Object> found = isRelative ? builder->FindRelative(path.text, from) : builder->FindUpwards(path, from);
  if (!found) path.Fail(fmt::format("there is no object \"{}\", seen from {}", path.text, from.Path()));
  return *found;
}

// No parent stands for the top of the scene.
Handle<Object> TreeBuilder::FindBelow(Handle<Object> parent, std::string_view path) const {
  if (parent) return SelfOrChild(*parent, path);
  const auto [first, rest] = SplitPath(path);
  for (const auto& root : _roots) {
    // Roots may share a name; if the rest is not found under one, the next is tried.
    if (root->Name() != first) continue;
    if (const Handle<Object> found = SelfOrChild(*root, rest)) return found;
  }
  return {};
}

// Looks among the children of "from", then of each parent, then at the scene's roots; the nearest
// match wins.
Handle<Object> TreeBuilder::FindUpwards(const Node& path, Object& from) const {
  const auto [first, rest] = SplitPath(path.text);
  for (Handle<Object> level = from; level; level = level->Parent()) {
    if (const Handle<Object> found = level->FindChild(path.text)) return found;
    // Inside its own file, the top of a template keeps the name that it has there or has inherited.
    bool isCalledSo = false;
    for (const Node* top : _plans.at(&*level).templates) {
      if (const Node* name = top->Find("name")) isCalledSo = name->text == first;
      // If a file names its top "door" and is placed as "exit", "door/handle" written in that file
      // still finds the handle of "exit".
      if (!isCalledSo || top->file != path.file) continue;
      if (const Handle<Object> found = SelfOrChild(*level, rest)) return found;
    }
  }
  return FindBelow(nullptr, path.text);
}

Handle<Object> TreeBuilder::FindRelative(std::string_view path, Object& from) const {
  Handle<Object> level = from;
  while (true) {
    const auto [first, rest] = SplitPath(path);
    if (first != "." && first != "..") return FindBelow(level, path);
    // Already above the roots, so a further step leads nowhere: from a root, "../x" looks among
    // the roots and "../../x" finds nothing.
    if (!level) return {};
    if (first == "..") level = level->Parent();
    path = rest;
  }
}
