/*
 * Loads a table along one of two paths, both of which end in Report. A path that is no web address
 * is read from the resources; otherwise a cached copy is tried first, and then a download, which
 * is cached for the next time. File errors are caught on the way, so the receiver of the result
 * hears of a failure only as a missing table.
 */
#include "framework/localization/loadable_lang_text.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/system/application.h"
#include "engine/system/download.h"
#include "framework/core/base/catched_exception.h"
#include "platform/files.h"

namespace Mirel::Localization {
namespace {

constexpr std::string_view cacheFolder = "CachedText";

bool IsSupported(TextFormat format) { return !LocalizationText::Extension(format).empty(); }

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Languages::Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)),
      _format(format),
      _targetLang(targetLang),
      _onDone(std::move(onDone)) {
  // Only logged here; GetInstruction then reports a missing table, so the callback still runs.
  if (!IsSupported(format)) Log::Error("LoadableLangText: are not supported text format {}", EnumName(format));
}

// Climbs from 0 towards 1 and starts over, whatever the state of the load.
float LoadableLangText::progress() const { return std::fmod(Frame::Now(), 1.f); }

Routine LoadableLangText::GetInstruction() {
  if (!IsSupported(_format)) co_return Report(std::nullopt);
  if (!IsValidURL()) co_return Report(ReadResource());

  const std::optional<std::filesystem::path> cache = CacheFile();
  // Without a usable cache folder the load goes on, but neither reads nor writes a copy.
  std::optional<LocalizationText> table = cache ? ReadCache(*cache) : std::nullopt;
  if (table) co_return Report(std::move(table));

  // The extension is added for the web only; ReadResource passes the bare identifier.
  const Download download(identifier() + std::string(LocalizationText::Extension(_format)));
  while (!download.IsDone()) co_await Wait::NextFrame();
  if (download.Error().empty()) table = LocalizationText::Read(download.Body(), _format);
  // Only a body that could be parsed is stored. The table is in memory by now, so a failed write
  // does not spoil this load and only leaves the next one without a copy.
  if (table && cache) {
    Utils::Attempt("LoadableLangText: Write cache error:", [&] { platform::WriteFileSafely(*cache, download.Body()); });
  }
  Report(std::move(table));
}

void LoadableLangText::Report(std::optional<LocalizationText> result) {
  // Emptying `_onDone` before the call makes any second report do nothing, such as one from
  // OnLoadFailed after a result.
  if (const LoadResult onDone = std::exchange(_onDone, nullptr)) onDone(std::move(result), _targetLang);
}

std::optional<LocalizationText> LoadableLangText::ReadResource() const {
  std::optional<std::string> text;
  Utils::Attempt("LoadableLangText: could not read resources " + identifier() + "\n",
                 [&] { text = Resources::LoadText(identifier()); });
  return text ? LocalizationText::Read(*text, _format) : std::nullopt;
}

// For an identifier that ends in "/French" and a version V, the file is named "FrenchV.t".
std::optional<std::filesystem::path> LoadableLangText::CacheFile() const {
  const std::filesystem::path folder = Application::CacheFolder() / cacheFolder;
  if (!Utils::Attempt("LoadableLangText", [&] { std::filesystem::create_directories(folder); })) return std::nullopt;
  // With the version in its name, an update of the game fetches the table afresh.
  return folder / (identifier().substr(identifier().rfind('/') + 1) + Application::Version() + ".t");
}

std::optional<LocalizationText> LoadableLangText::ReadCache(const std::filesystem::path& file) const {
  std::optional<LocalizationText> table;
  Utils::Attempt("LoadableLangText: Read cache error:", [&] {
    if (!std::filesystem::exists(file)) return;
    const std::optional<std::string> text = platform::ReadFile(file);
    if (!text) throw std::runtime_error(file.string() + " cannot be read");
    table = LocalizationText::Read(*text, _format);
  });
  // A copy that cannot be read or parsed is deleted, so that the next load does not try it again.
  // If there was no file, the removal does nothing.
  if (!table) Utils::Attempt("LoadableLangText: Delete cache error:", [&] { std::filesystem::remove(file); });
  return table;
}

}  // namespace Mirel::Localization
