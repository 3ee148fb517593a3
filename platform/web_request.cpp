#include "platform/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 200;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

bool IsOnThisMachine(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parts(curl_url());
  char* text = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const Owned<char, curl_free> owner(text);
  const std::string_view host = text;
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

struct Body {
  std::string bytes;
  std::size_t limit;
};

// The limit is applied here, to the unpacked bytes, because a server's own word for the length cannot be trusted.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
  Body& body = *static_cast<Body*>(target);
  if (body.bytes.size() + count > body.limit) return 0;
  body.bytes.append(bytes, count);
  return count;
}

int NoteProgress(void* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  if (total > 0) *static_cast<std::atomic<float>*>(progress) = static_cast<float>(received) / static_cast<float>(total);
  return 0;
}

void Configure(CURL* request, const WebQuery& query, bool local) {
  curl_easy_setopt(request, CURLOPT_URL, query.url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, query.localOnly ? 0L : 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(query.timeLimit.count()));
  curl_easy_setopt(request, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Giving up must not wait for a name look-up that hangs.
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, NoteProgress);
  curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);
  if (local) curl_easy_setopt(request, CURLOPT_PROXY, "");
}

CURLcode Perform(CURL* request, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> transfers(curl_multi_init());
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });
  curl_multi_add_handle(transfers.get(), request);
  int running = 0;
  while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(transfers.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &running);
  const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(transfers.get(), request);
  return code;
}

WebReply Get(const WebQuery& query, std::atomic<float>& progress, const std::stop_token& stop) {
  const bool local = IsOnThisMachine(query.url);
  if (query.localOnly && !local) return {.error = "Requests may not leave this machine"};

  Owned<curl_slist, curl_slist_free_all> headers;
  for (const auto& [name, value] : query.headers) {
    const std::string line = name + ": " + value;
    if (line.find_first_of("\r\n") != std::string::npos) return {.error = "A header holds a line break"};
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }

  Body body{.limit = query.sizeLimit};
  const Owned<CURL, curl_easy_cleanup> request(curl_easy_init());
  Configure(request.get(), query, local);
  curl_easy_setopt(request.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(request.get(), CURLOPT_XFERINFODATA, &progress);
  const CURLcode code = Perform(request.get(), stop);
  if (code == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
  if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};

  long status = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  return {status / 100 == 2 ? "" : fmt::format("HTTP {}", status), static_cast<int>(status), std::move(body.bytes)};
}

}  // namespace

WebRequest::WebRequest(WebQuery query)
    : _thread([this, asked = std::move(query)](const std::stop_token& stop) {
        _reply = Get(asked, _progress, stop);
        _done = true;
      }) {}

}  // namespace platform
