/*
 * Downloads a store's answer in a routine and cuts values out of its text. StorePage owns the
 * bytes, and Without returns a view of them, so the body must stay alive and unchanged while that
 * view or a PageReader over it is in use. The values that the reader returns are copies.
 */
#include "services/store/store_page.h"

#include <map>

#include "engine/system/download.h"
#include "framework/core/settings/const_settings.h"
#include "services/text_cut.h"

namespace Mirel::AppStore {

Routine StorePage::Fetch(std::string url) {
  if (url.starts_with('/')) {
    error = "the settings name no host";
    co_return;
  }
  std::map<std::string, std::string> headers;
  headers["User-Agent"] = ConstSettings::kStoreUserAgent;
  const Download download(url, headers);
  while (!download.IsDone()) co_await Wait::NextFrame();
  error = download.Error();
  body = download.Body();
}

std::string_view StorePage::Without(std::size_t head, std::size_t tail) const {
  // This also keeps the unsigned subtraction below from wrapping.
  if (body.size() <= head + tail) return {};
  return std::string_view(body).substr(head, body.size() - head - tail);
}

std::optional<std::string> PageReader::Read(std::initializer_list<std::string_view> markers, std::string_view end) {
  return ReadWithLead(markers, 0, end);
}

std::optional<std::string> PageReader::ReadWithLead(std::initializer_list<std::string_view> markers, std::size_t lead,
                                                    std::string_view end) {
  std::size_t start = 0;
  for (const std::string_view marker : markers) {
    // Each marker is sought after the one before it, so their order matters.
    start = _rest.find(marker, start);
    if (start == _rest.npos) return std::nullopt;
    start += marker.size();
  }
  const std::size_t stop = _rest.find(end, start);
  // A lead longer than the text before the value would wrap the subtraction below.
  if (stop == _rest.npos || start < lead) return std::nullopt;
  // The reader moves only on success, so after a miss the next read searches the same text.
  _rest.remove_prefix(start - lead);
  return std::string(_rest.substr(0, stop - start + lead));
}

std::string ShortDescription(std::string_view description) {
  constexpr std::size_t kLongest = 100;
  constexpr std::size_t kKept = 95;
  if (FirstCharacters(description, kLongest) == description) return std::string(description);
  return FirstCharacters(description, kKept) + "...";
}

}  // namespace Mirel::AppStore
