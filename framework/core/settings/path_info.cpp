/*
 * Builds resource paths from a root, a language name and a postfix. The root comes from the prefix
 * or the settings, and is cut to its last folder for languages kept locally.
 */
#include "framework/core/settings/path_info.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/content/fields.h"
#include "framework/core/settings/mirel_settings.h"

namespace Mirel {
namespace {

using Languages::Language;

bool IsKeptLocally(Language lang) {
  return std::ranges::count(MirelSettings::settings().localized_local_storage, lang);
}

// "a/b/c/" gives "c/"; with fewer than two separators the path stays whole.
std::string LastFolder(const std::string& path) {
  const std::size_t last = path.rfind('/');
  // For "/abc" last is 0, and last - 1 would wrap round to npos; the search would find the same
  // slash again and the path would lose it.
  if (last == std::string::npos || last == 0) return path;
  const std::size_t before = path.rfind('/', last - 1);
  return before == std::string::npos ? path : path.substr(before + 1);
}

}  // namespace

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
  // Prefix "x/Text/" and postfix ".txt" give "x/Text/english.txt" for English, or
  // "Text/english.txt" when it is local.
  const std::string name = lang == Language::None ? "" : Text::Lower(EnumName(lang));
  return GetRootForResource(lang, allow_local_lang, force_local) + name + postfix;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
  // Asked with false, because true would return an empty root for a local language and leave
  // LastFolder nothing to cut.
  const std::string root = GetRoot(lang, false);
  return force_local || (allow_local_lang && IsKeptLocally(lang)) ? LastFolder(root) : root;
}

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
  if (allow_local_lang && IsKeptLocally(lang)) return {};
  return prefix == main_project_folder ? MirelSettings::settings().global_bundle_storage_path : prefix;
}

std::string PathInfo::ToString() const { return GetRoot(Language::None, true) + postfix; }

void PathInfo::ListFields(Fields& fields) {
  fields.Optional("prefix", prefix);
  fields.Optional("postfix", postfix);
}

}  // namespace Mirel
