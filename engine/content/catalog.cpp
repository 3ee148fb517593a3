/*
 * Indexes the files and drawn pictures of the content roots, and makes something of an entry only
 * when it is asked for. The constructor walks the roots in order, so a later root replaces what an
 * earlier one has at the same path. The vectors own the entries through unique_ptr, so the raw
 * pointers in the maps stay valid while the vectors grow. Parsed YAML and sounds stay in their
 * entry, but a picture lasts only while something else holds it.
 */
#include "engine/content/catalog.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/audio/sound_clip.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime.h"
#include "platform/files.h"

namespace {

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string LastPartOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Its own path, and for a resource also its path in the one tree of resources.
std::vector<std::string> PathsOf(const std::string& path) {
  // The last such folder counts: "cafe/resources/steps/1.ogg" is also listed as
  // "resources/steps/1.ogg". A path that begins with the folder has no slash before it and needs
  // no second listing.
  const std::size_t folder = path.rfind(fmt::format("/{}", kResourceFolder));
  if (folder == std::string::npos) return {path};
  return {path, path.substr(folder + 1)};
}

template <class T>
T* Lookup(const Catalog::ByPath<T*>& all, std::string_view path) {
  const auto found = all.find(path);
  return found == all.end() ? nullptr : found->second;
}

}  // namespace

const Node& ContentFile::Yaml() {
  if (!yaml) yaml = Node::Read(path, FolderOf(name));
  return *yaml;
}

std::shared_ptr<const SoundClip> ContentFile::Sound() {
  try {
    if (!sound) sound = std::make_shared<SoundClip>(path);
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}:1: {}", path.string(), error.what()));
  }
  return sound;
}

std::shared_ptr<const SoundClip> ContentFile::SoundIfPlayable() {
  if (isUnplayable) return nullptr;
  try {
    return Sound();
  } catch (const ContentError& error) {
    // Remembered, so that later calls neither try the file nor log again. Sound() itself remembers
    // no failure and tries anew at each call.
    isUnplayable = true;
    Log::Error("{}; the game goes on without this sound", error.what());
    return nullptr;
  }
}

PictureRef ArtFile::Load() {
  PictureRef picture = loaded.lock();
  if (picture) return picture;
  // The weak reference is set before the event is raised, so a listener that asks for this picture
  // gets the same one instead of starting another load.
  loaded = picture = std::make_shared<Picture>(description);
  Picture::FileNeeded().Raise(*picture);
  return picture;
}

Catalog::Catalog() {
  for (const ContentRoot& root : Runtime::Options().content) {
    AddFiles(root.files);
    AddArt(root.art);
  }
}

Catalog& Catalog::Current() { return Runtime::State<Catalog>(); }

void Catalog::AddFiles(const std::filesystem::path& root) {
  // Joining an empty name adds the closing slash, so the cut below leaves no leading one.
  const std::size_t rootLength = (root / "").native().size();
  // Begun afresh for each root: two scenes whose names differ at most in case fail within one
  // root, while a later root may replace an earlier one's scene.
  ByPath<std::string> scenesOfRoot;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    ContentFile& file = *_files.emplace_back(std::make_unique<ContentFile>());
    file.path = entry.path();
    file.name = file.path.native().substr(rootLength);
    for (const std::string& path : PathsOf(file.name)) _fileAt[path] = &file;
    if (!file.name.ends_with(kSceneEnding)) continue;
    const auto [scene, isNew] = scenesOfRoot.emplace(Text::Lower(SceneNameOf(file)), file.name);
    if (!isNew) throw ContentError(fmt::format("{}:1: {} has the same name", file.path.string(), scene->second));
    _scenes[scene->first] = &file;
  }
}

void Catalog::AddArt(const std::filesystem::path& root) {
  if (root.empty()) return;
  const std::filesystem::path index = root / "pictures.json";
  const std::optional<std::string> text = platform::ReadFile(index);
  if (!text) throw ContentError(index.string() + ":1: the art has not been drawn; build the target \"art\"");
  for (const nlohmann::json& entry : nlohmann::json::parse(*text)) {
    const auto name = entry.at("path").get<std::string>();
    const auto [left, bottom, right, top] = entry.at("bounds").get<std::array<float, 4>>();
    const auto [width, height] = entry.at("pixels").get<std::array<int, 2>>();
    Picture picture(LastPartOf(name), {{left, bottom}, {right, top}}, entry.at("border").get<float>(), {width, height},
                    root / (name + ".png"));
    _art.push_back(std::make_unique<ArtFile>(std::move(picture)));
    for (const std::string& path : PathsOf(name)) {
      // True only for a new path. A picture from a later root takes over the path but not a second
      // place in the sheet, so LoadSheet gives it once.
      if (_artAt.insert_or_assign(path, _art.back().get()).second) _sheets[FolderOf(path)].push_back(path);
    }
  }
}

ContentFile* Catalog::FindFile(std::string_view path) const { return Lookup(_fileAt, path); }

ArtFile* Catalog::FindArt(std::string_view path) const { return Lookup(_artAt, path); }

std::vector<PictureRef> Catalog::LoadSheet(std::string_view path) const {
  std::vector<PictureRef> pictures;
  if (const auto sheet = _sheets.find(path); sheet != _sheets.end()) {
    for (const std::string& each : sheet->second) pictures.push_back(FindArt(each)->Load());
  }
  return pictures;
}

ContentFile& Catalog::Referenced(const Node& name, std::string_view ending) const {
  const std::vector<std::string> paths = PathsMeantBy(name, ending);
  for (const std::string& path : paths) {
    if (ContentFile* file = FindFile(path)) return *file;
  }
  // Fail throws, so the function needs no return here.
  name.Fail(fmt::format("there is no file \"{}\"; tried {}", name.text, fmt::join(paths, ", ")));
}

std::vector<std::string> PathsMeantBy(const Node& name, std::string_view ending) {
  const std::string relative = name.AsText() + std::string(ending);
  std::vector<std::string> paths;
  // For "x" with the ending ".yaml", written in a file of the folder "a/b", the loop gives
  // "a/b/x.yaml" and "a/x.yaml". The bare "x.yaml" is added after it, since an empty folder would
  // put a slash in front.
  for (std::string folder = name.file ? name.file->folder : ""; !folder.empty(); folder = FolderOf(folder)) {
    paths.push_back(fmt::format("{}/{}", folder, relative));
  }
  paths.push_back(relative);
  return paths;
}

std::string SceneNameOf(const ContentFile& file) {
  // Cuts by length without looking, so the file's name must have the scene ending.
  return LastPartOf(file.name.substr(0, file.name.size() - kSceneEnding.size()));
}
