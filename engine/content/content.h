#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/draw/picture.h"

// What code loads by name: the files under the content's `resources` folders, by path without ending.
// Each gives nothing if there is no such file, and throws a ContentError for a bad one; a sound that cannot be
// played is logged instead, and left out.
namespace Resources {

Template LoadTemplate(std::string_view path);
PictureRef LoadPicture(std::string_view path);
// The pictures of a sheet, or of a folder, in order.
std::vector<PictureRef> LoadPictures(std::string_view path);
std::shared_ptr<const SoundClip> LoadSound(std::string_view path);
// The sounds directly in a folder, by name.
std::vector<std::shared_ptr<const SoundClip>> LoadSounds(std::string_view folder);
// A .json, .xml or .txt file.
std::optional<std::string> LoadText(std::string_view path);
// A .yaml file.
const Node* LoadNode(std::string_view path);

template <Record T>
std::optional<T> LoadRecord(std::string_view path) {
  std::optional<T> record;
  if (const Node* node = LoadNode(path)) Parse(*node, nullptr, record);
  return record;
}

}  // namespace Resources

// The content as the engine's own loaders see it.
namespace Content {

// engine.yaml.
struct Settings {
  void ListFields(Fields& fields);

  std::vector<std::string> layers;
  std::string font;
  std::string boldFont;
  float gravity = -9.81f;
};
const Settings& EngineSettings();

// The YAML file that `name` refers to, such as "cast/cast" with the ending ".clips.yaml". It is read once a run.
const Node& Referenced(const Node& name, std::string_view ending);

// The scene's name as its file spells it; none if there is no such scene.
std::optional<std::string> FindScene(std::string_view name);
// The scene's objects as drafts.
std::vector<std::unique_ptr<Object>> BuildScene(std::string_view name);

// Builds every scene, template, animator and clip library, and returns what is wrong, each fault once.
std::vector<std::string> FindFaults();

// The pictures from files that something holds now. The renderer keeps exactly these on the GPU.
std::vector<PictureRef> PicturesInUse();

}  // namespace Content
