/*
 * Answers requests for content by name: it turns the name into a catalog key, finds the entry
 * there, and lets the entry or TreeBuilder make the result. Resource paths must match in letter
 * case, while scene names are compared in lower case. A missing resource gives null, none or an
 * empty list, but BuildScene throws for a missing scene.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/content/catalog.h"
#include "engine/content/tree_builder.h"
#include "engine/runtime.h"
#include "platform/files.h"

namespace {

std::string ResourcePath(std::string_view path, std::string_view ending = "") {
  if (path.ends_with('/')) path.remove_suffix(1);
  return fmt::format("{}{}{}", kResourceFolder, path, ending);
}

ContentFile* FindResource(std::string_view path, std::string_view ending) {
  return Catalog::Current().FindFile(ResourcePath(path, ending));
}

ContentFile* FindSceneFile(std::string_view name) {
  const auto& scenes = Catalog::Current().Scenes();
  const auto found = scenes.find(Text::Lower(name));
  return found == scenes.end() ? nullptr : found->second;
}

struct LoadedSettings {
  LoadedSettings() {
    // Without engine.yaml the defaults below stay. With it, "layers" must be given and replaces
    // the default list, while an absent optional field keeps its value, as gravity keeps -9.81.
    if (ContentFile* file = Catalog::Current().FindFile("engine.yaml")) Parse(file->Yaml(), nullptr, settings);
  }

  Content::Settings settings{.layers = {"Default"}};
};

}  // namespace

namespace Resources {

Template LoadTemplate(std::string_view path) {
  ContentFile* file = FindResource(path, kTemplateEnding);
  return file ? TreeBuilder::LoadTemplate(*file) : nullptr;
}

PictureRef LoadPicture(std::string_view path) {
  ArtFile* art = Catalog::Current().FindArt(ResourcePath(path));
  return art ? art->Load() : nullptr;
}

std::vector<PictureRef> LoadPictures(std::string_view path) { return Catalog::Current().LoadSheet(ResourcePath(path)); }

std::shared_ptr<const SoundClip> LoadSound(std::string_view path) {
  ContentFile* file = FindResource(path, kSoundEnding);
  return file ? file->SoundIfPlayable() : nullptr;
}

std::vector<std::shared_ptr<const SoundClip>> LoadSounds(std::string_view folder) {
  // The closing slash keeps "steps" from also matching "steps2". Keys with the same prefix stand
  // together in the map, so the loop can stop at the first that lacks it. The order is by
  // character: "10.ogg" comes before "2.ogg".
  const std::string prefix = ResourcePath(folder, folder.empty() ? "" : "/");
  const auto& files = Catalog::Current().Files();
  std::vector<std::shared_ptr<const SoundClip>> sounds;
  for (auto each = files.lower_bound(prefix); each != files.end() && each->first.starts_with(prefix); ++each) {
    const bool isDirectlyInside = each->first.find('/', prefix.size()) == std::string::npos;
    if (!isDirectlyInside || !each->first.ends_with(kSoundEnding)) continue;
    if (auto sound = each->second->SoundIfPlayable()) sounds.push_back(std::move(sound));
  }
  return sounds;
}

std::optional<std::string> LoadText(std::string_view path) {
  for (const std::string_view ending : {".json", ".xml", ".txt"}) {
    // The first ending that has a file decides, even if reading that file then gives nothing.
    if (const ContentFile* file = FindResource(path, ending)) return platform::ReadFile(file->path);
  }
  return std::nullopt;
}

const Node* LoadNode(std::string_view path) {
  ContentFile* file = FindResource(path, ".yaml");
  // The node lives in the catalog's entry, so the pointer is good only as long as the catalog is.
  return file ? &file->Yaml() : nullptr;
}

}  // namespace Resources

namespace Content {

void Settings::ListFields(Fields& fields) {
  fields.Required("layers", layers);
  fields.Optional("font", font);
  fields.Optional("boldFont", boldFont);
  fields.Optional("gravity", gravity);
}

const Settings& EngineSettings() { return Runtime::State<LoadedSettings>().settings; }

const Node& Referenced(const Node& name, std::string_view ending) {
  return Catalog::Current().Referenced(name, ending).Yaml();
}

std::optional<std::string> FindScene(std::string_view name) {
  const ContentFile* file = FindSceneFile(name);
  return file ? std::optional(SceneNameOf(*file)) : std::nullopt;
}

std::vector<std::unique_ptr<Object>> BuildScene(std::string_view name) {
  ContentFile* file = FindSceneFile(name);
  if (!file) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
  return TreeBuilder::BuildScene(file->Yaml());
}

std::vector<PictureRef> PicturesInUse() {
  std::vector<PictureRef> pictures;
  for (const auto& art : Catalog::Current().Art()) {
    // Only looks, and loads nothing. The returned list itself holds the pictures for as long as
    // the caller keeps it.
    if (PictureRef picture = art->loaded.lock()) pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace Content
