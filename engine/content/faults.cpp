#include <set>

#include "engine/animation/animator.h"
#include "engine/content/catalog.h"
#include "engine/content/content.h"
#include "engine/content/tree_builder.h"

namespace {

constexpr std::string_view kAnimatorEnding = ".animator.yaml";
constexpr std::string_view kClipsEnding = ".clips.yaml";

// An Animator reads and checks the file that its field names.
void ReadThroughAnimator(const ContentFile& file, std::string field, std::string_view ending) {
  const auto place = std::make_shared<Node::File>(file.path, "");
  const std::string name = file.name.substr(0, file.name.size() - ending.size());
  const Node value{.key = std::move(field), .text = name, .file = place, .line = 1};
  const Node map{.kind = Node::Kind::Map, .items = {value}, .file = place, .line = 1};
  Object object("check");
  Fields fields(map, &object);
  object.Add<Animator>().ListFields(fields);
}

void Check(ContentFile& file) {
  if (file.name.ends_with(kSceneEnding)) {
    TreeBuilder::BuildScene(file.Yaml());
  } else if (file.name.ends_with(kTemplateEnding)) {
    TreeBuilder::LoadTemplate(file);
  } else if (file.name.ends_with(kAnimatorEnding)) {
    ReadThroughAnimator(file, "animator", kAnimatorEnding);
  } else if (file.name.ends_with(kClipsEnding)) {
    ReadThroughAnimator(file, "clips", kClipsEnding);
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
