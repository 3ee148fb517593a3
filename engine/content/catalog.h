#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/draw/picture.h"
#include "engine/scene/object.h"

class SoundClip;

inline constexpr std::string_view kSceneEnding = ".scene.yaml";
inline constexpr std::string_view kTemplateEnding = ".template.yaml";
inline constexpr std::string_view kSoundEnding = ".ogg";
// What lies under any folder of this name is also listed under this one.
inline constexpr std::string_view kResourceFolder = "resources/";

// One file under a content root, with what has been made of it.
struct ContentFile {
  const Node& Yaml();
  // Throws a ContentError for a file that cannot be played.
  std::shared_ptr<const SoundClip> Sound();
  // Null for such a file, which is logged once: a sound damaged after installation costs only itself.
  std::shared_ptr<const SoundClip> SoundIfPlayable();

  std::filesystem::path path;
  // Its path below the root.
  std::string name;
  std::optional<Node> yaml;
  std::shared_ptr<const SoundClip> sound;
  std::weak_ptr<const Object> draft;
  // Some object starts from this template.
  bool isPlaced = false;
  bool isUnplayable = false;
};

// One picture that the build has drawn.
struct ArtFile {
  PictureRef Load();

  Picture description;
  std::weak_ptr<const Picture> loaded;
};

// What the run's content roots hold, by path below the root.
class Catalog {
 public:
  template <class T>
  using ByPath = std::map<std::string, T, std::less<>>;

  Catalog();
  static Catalog& Current();

  // Null or empty for what is not there.
  ContentFile* FindFile(std::string_view path) const;
  ArtFile* FindArt(std::string_view path) const;
  // The pictures directly in a sheet or folder, in order.
  std::vector<PictureRef> LoadSheet(std::string_view path) const;

  // The file that `name` refers to, tried from the folder where it is written and from each above; fails without one.
  ContentFile& Referenced(const Node& name, std::string_view ending) const;

  const ByPath<ContentFile*>& Files() const { return _fileAt; }
  // By name in lower case.
  const ByPath<ContentFile*>& Scenes() const { return _scenes; }
  const std::vector<std::unique_ptr<ArtFile>>& Art() const { return _art; }

 private:
  void AddFiles(const std::filesystem::path& root);
  void AddArt(const std::filesystem::path& root);

  std::vector<std::unique_ptr<ContentFile>> _files;
  std::vector<std::unique_ptr<ArtFile>> _art;
  ByPath<ContentFile*> _fileAt;
  ByPath<ContentFile*> _scenes;
  ByPath<ArtFile*> _artAt;
  ByPath<std::vector<std::string>> _sheets;
};

// The paths that a name written in a file can mean, the nearest first.
std::vector<std::string> PathsMeantBy(const Node& name, std::string_view ending = "");

// "Cafe" for "cafe/Cafe.scene.yaml".
std::string SceneNameOf(const ContentFile& file);
