#pragma once

#include <string>
#include <string_view>

#include "framework/core/settings/language.h"

class Fields;

namespace Mirel {

// Where a file of each language lies: the prefix, the language's name in lower case, the postfix.
struct PathInfo {
  // As a prefix, it stands for the settings' global_bundle_storage_path.
  static constexpr std::string_view main_project_folder = "main";

  // A language that is kept locally uses only the last folder of the root.
  std::string PathResource(Languages::Language lang, bool allow_local_lang, bool force_local) const;
  std::string GetRootForResource(Languages::Language lang, bool allow_local_lang, bool force_local) const;
  // Empty for a language that is kept locally.
  std::string GetRoot(Languages::Language lang, bool allow_local_lang) const;
  std::string ToString() const;

  void ListFields(Fields& fields);
  bool operator==(const PathInfo&) const = default;

  std::string prefix;
  std::string postfix;
};

}  // namespace Mirel
