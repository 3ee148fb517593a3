#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/object.h"

struct ContentFile;

// Makes the drafts of one scene or template. The whole tree stands before any field is read, so references resolve.
class TreeBuilder {
 public:
  static std::vector<std::unique_ptr<Object>> BuildScene(const Node& list);
  // The draft is shared for as long as something holds it.
  static Template LoadTemplate(ContentFile& file);

  // The object that a field of `from` names in the tree under construction; fails if there is none.
  static Object& Resolve(const Node& path, Object& from);

  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;

 private:
  // A component with all that is written about it, the template's first.
  struct Unfilled {
    Component* component;
    std::vector<const Node*> layers;
  };
  struct Plan {
    std::vector<Unfilled> components;
    std::vector<const Node*> templates;
    const Node* layer = nullptr;
    int raise = 0;
  };

  TreeBuilder();
  ~TreeBuilder();

  std::unique_ptr<Object> Build(const Node& node);
  void Apply(const Node& node, Object& object);
  void ApplyTemplate(const Node& name, Object& object);
  void ApplyOverrides(const Node& overrides, Object& object);
  void ApplyKey(const Node& item, Object& object);
  void ApplyComponent(const Node& item, Object& object);
  void Fill(Object& object);
  // Applies `layer` and `raise` to everything that the object's tree draws.
  void Restack(Object& object);

  Handle<Object> FindBelow(Handle<Object> parent, std::string_view path) const;
  Handle<Object> FindUpwards(const Node& path, Object& from) const;
  Handle<Object> FindRelative(std::string_view path, Object& from) const;

  TreeBuilder* _outer;
  std::vector<std::unique_ptr<Object>> _roots;
  std::map<const Object*, Plan> _plans;
  std::vector<const ContentFile*> _openTemplates;
};
