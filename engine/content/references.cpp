// The field values that name an object or another file.

#include <fmt/format.h>

#include "engine/content/catalog.h"
#include "engine/content/fields.h"
#include "engine/content/tree_builder.h"

namespace {

// Paths are tried in order, and the first that the catalog knows ends the search, whatever its
// Load returns.
PictureRef FindPicture(const Node& name) {
  for (const std::string& path : PathsMeantBy(name)) {
    if (ArtFile* art = Catalog::Current().FindArt(path)) return art->Load();
  }
  return nullptr;
}

// A path whose sheet comes back empty counts as a miss, so an empty result means that no path led
// to pictures.
std::vector<PictureRef> FindSheet(const Node& name) {
  for (const std::string& path : PathsMeantBy(name)) {
    if (auto pictures = Catalog::Current().LoadSheet(path); !pictures.empty()) return pictures;
  }
  return {};
}

}  // namespace

void Parse(const Node& node, Object* from, Handle<Object>& value) {
  value = nullptr;
  // Tested before "from", so an empty value is accepted even where no object is given.
  if (node.isNothing) return;
  if (!from) node.Fail("an object cannot be named here");
  value = TreeBuilder::Resolve(node, *from);
}

void Parse(const Node& node, Object*, Template& value) {
  value = node.isNothing ? nullptr : TreeBuilder::LoadTemplate(Catalog::Current().Referenced(node, kTemplateEnding));
}

void Parse(const Node& node, Object*, PictureRef& value) {
  value = FindPicture(node);
  if (value || node.isNothing) return;
  // The name has failed already; the sheet is looked up just to give a better message.
  if (const auto sheet = FindSheet(node); !sheet.empty()) {
    node.Fail(fmt::format("\"{0}\" is a sheet; name one picture, such as {0}/{1}", node.text, sheet[0]->Name()));
  }
  node.Fail(fmt::format("there is no picture \"{}\"; tried {}", node.text, fmt::join(PathsMeantBy(node), ", ")));
}

void Parse(const Node& node, Object* from, std::vector<PictureRef>& value) {
  value.clear();
  if (node.kind != Node::Kind::Text || node.isNothing) {
    for (const Node& item : node.AsList()) Parse(item, from, value.emplace_back());
    return;
  }
  // A sheet wins over a single picture of the same name. If there is none, the single-picture
  // overload fills the slot or fails with its own message.
  value = FindSheet(node);
  if (value.empty()) Parse(node, from, value.emplace_back());
}

void Parse(const Node& node, Object*, std::shared_ptr<const SoundClip>& value) {
  value = node.isNothing ? nullptr : Catalog::Current().Referenced(node, kSoundEnding).SoundIfPlayable();
}
