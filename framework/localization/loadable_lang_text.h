#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "framework/core/scenes/loadable_object.h"
#include "framework/core/settings/path_info.h"
#include "framework/localization/localization_text.h"

namespace Mirel::Localization {

// Fetches one language's text table: from the resources or, if its path is a web address, from the cache or the web.
class LoadableLangText : public LoadableObject {
 public:
  // Called exactly once; without a table if the load has failed.
  using LoadResult = std::function<void(std::optional<LocalizationText> result, Languages::Language lang)>;

  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Languages::Language targetLang);

  // No real progress is known, so this only keeps the display moving.
  float progress() const override;

 private:
  Routine GetInstruction() override;
  void OnLoadFailed() override { Report(std::nullopt); }

  void Report(std::optional<LocalizationText> result);
  std::optional<LocalizationText> ReadResource() const;
  std::optional<std::filesystem::path> CacheFile() const;
  std::optional<LocalizationText> ReadCache(const std::filesystem::path& file) const;

  TextFormat _format;
  Languages::Language _targetLang;
  LoadResult _onDone;
};

}  // namespace Mirel::Localization
