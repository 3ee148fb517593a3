#include <set>

#include "engine/animation/state_machine.h"
#include "engine/content/catalog.h"
#include "engine/content/content.h"
#include "engine/content/tree_builder.h"

namespace {

constexpr std::string_view kAnimatorEnding = ".animator.yaml";
constexpr std::string_view kClipsEnding = ".clips.yaml";

// The file's name as another file would write it.
Node NameOf(const ContentFile& file, std::string_view ending) {
  const auto place = std::make_shared<Node::File>(file.path, "");
  return {.text = file.name.substr(0, file.name.size() - ending.size()), .file = place, .line = 1};
}

void Check(ContentFile& file) {
  if (file.name.ends_with(kSceneEnding)) {
    TreeBuilder::BuildScene(file.Yaml());
  } else if (file.name.ends_with(kTemplateEnding)) {
    TreeBuilder::LoadTemplate(file);
  } else if (file.name.ends_with(kAnimatorEnding)) {
    StateMachine::Load(NameOf(file, kAnimatorEnding));
  } else if (file.name.ends_with(kClipsEnding)) {
    LoadClips(NameOf(file, kClipsEnding));
  } else if (file.name.ends_with(".yaml")) {
    file.Yaml();
  } else if (file.name.ends_with(kSoundEnding)) {
    file.Sound();
  }
}

// The templates that `node` names, and those that they name in turn. One that cannot be read or found has its own
// fault.
void AddNamedTemplates(const Node& node, std::set<ContentFile*>& named) {
  if (node.key == "template") {
    try {
      ContentFile& file = Catalog::Current().Referenced(node, kTemplateEnding);
      if (named.insert(&file).second) AddNamedTemplates(file.Yaml(), named);
    } catch (const ContentError&) {
    }
  }
  for (const Node& item : node.items) AddNamedTemplates(item, named);
}

// What the scenes place, also where a scene fails before it.
std::set<ContentFile*> PartsOfScenes() {
  std::set<ContentFile*> named;
  for (const auto& [name, scene] : Catalog::Current().Scenes()) {
    try {
      AddNamedTemplates(scene->Yaml(), named);
    } catch (const ContentError&) {
    }
  }
  return named;
}

}  // namespace

std::vector<std::string> Content::FindFaults() {
  EngineSettings();
  std::map<std::string, std::string> faultAt;
  for (const auto& [path, file] : Catalog::Current().Files()) {
    try {
      Check(*file);
    } catch (const ContentError& error) {
      faultAt[path] = error.what();
    } catch (const std::exception& error) {
      faultAt[path] = file->path.string() + ":1: " + error.what();
    }
  }

  // A template may leave fields and objects to the places that use it, and is checked there.
  const std::set<ContentFile*> parts = PartsOfScenes();
  std::set<std::string> faults;
  for (const auto& [path, fault] : faultAt) {
    ContentFile* file = Catalog::Current().FindFile(path);
    const bool isOnlyAPart = (file->isPlaced || parts.contains(file)) && !path.starts_with(kResourceFolder);
    if (!isOnlyAPart) faults.insert(fault);
  }
  return {faults.begin(), faults.end()};
}
