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

  std::set<std::string> faults;
  for (const auto& [path, fault] : faultAt) {
    // A template may leave fields and objects to the places that use it, and has been checked there.
    const bool isOnlyAPart = Catalog::Current().FindFile(path)->isPlaced && !path.starts_with(kResourceFolder);
    if (!isOnlyAPart) faults.insert(fault);
  }
  return {faults.begin(), faults.end()};
}
