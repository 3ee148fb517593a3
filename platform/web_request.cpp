/*
 * Runs one web query on a thread of its own and leaves a reply that carries failures as an error
 * text. The thread checks the host and the headers, sets up the request, drives it until it ends
 * or a stop is asked for, and turns the outcome into the reply. Progress is an atomic written
 * during the transfer; the done flag is set last, so the reply is complete once it reads true.
 */
#include "platform/web_request.h"

#include <fmt/format.h>

#include <memory>

#include "platform/curl.h"

namespace platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 200;

template <class T, class Free>
auto Own(T* thing, Free free) {
  return std::unique_ptr<T, Free>(thing, free);
}

// Compares the host as libcurl parses it, so a user name or path that reads "localhost" does not
// count. A URL that cannot be parsed is not local.
bool IsOnThisMachine(const Curl& curl, const std::string& url) {
  const auto parts = Own(curl.url(), curl.url_cleanup);
  char* text = nullptr;
  if (curl.url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl.url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const auto owner = Own(text, curl.free);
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
  // Taking fewer bytes than offered makes libcurl end with CURLE_WRITE_ERROR, which Get reports as
  // too large. With a limit of 100 and 90 held, 10 more fit and 11 do not.
  if (body.bytes.size() + count > body.limit) return 0;
  body.bytes.append(bytes, count);
  return count;
}

int NoteProgress(void* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  // The total is 0 while the length is unknown, and the progress then keeps its last value; 50 of
  // 200 gives 0.25.
  if (total > 0) *static_cast<std::atomic<float>*>(progress) = static_cast<float>(received) / static_cast<float>(total);
  return 0;
}

void Configure(const Curl& curl, CURL* request, const WebQuery& query, bool local) {
  curl.easy_setopt(request, CURLOPT_URL, query.url.c_str());
  curl.easy_setopt(request, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
  curl.easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // A redirect could lead off this machine, so a local-only query gets the 3xx reply itself, which
  // Get turns into an error.
  curl.easy_setopt(request, CURLOPT_FOLLOWLOCATION, query.localOnly ? 0L : 1L);
  curl.easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
  curl.easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(query.timeLimit.count()));
  curl.easy_setopt(request, CURLOPT_ACCEPT_ENCODING, "");
  curl.easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Giving up must not wait for a name look-up that hangs.
  curl.easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
  curl.easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
  curl.easy_setopt(request, CURLOPT_XFERINFOFUNCTION, NoteProgress);
  curl.easy_setopt(request, CURLOPT_NOPROGRESS, 0L);
  if (local) curl.easy_setopt(request, CURLOPT_PROXY, "");
}

CURLcode Perform(const Curl& curl, CURL* request, const std::stop_token& stop) {
  const auto transfers = Own(curl.multi_init(), curl.multi_cleanup);
  // Cuts the poll short when a stop is asked for from another thread. Declared after `transfers`,
  // it is unregistered before that handle is freed.
  const std::stop_callback wake(stop, [&] { curl.multi_wakeup(transfers.get()); });
  curl.multi_add_handle(transfers.get(), request);
  int running = 0;
  while (curl.multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl.multi_poll(transfers.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  const CURLMsg* outcome = curl.multi_info_read(transfers.get(), &running);
  // No message means that the transfer had not finished, as after a stop. The code is copied out
  // because removing the handle invalidates the message.
  const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl.multi_remove_handle(transfers.get(), request);
  return code;
}

WebReply Get(const WebQuery& query, std::atomic<float>& progress, const std::stop_token& stop) {
  const Curl& curl = Curl::Get();
  const bool local = IsOnThisMachine(curl, query.url);
  if (query.localOnly && !local) return {.error = "Requests may not leave this machine"};

  auto headers = Own<curl_slist>(nullptr, curl.slist_free_all);
  for (const auto& [name, value] : query.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    if (line.find_first_of("\r\n") != std::string::npos) return {.error = "A header holds a line break"};
    // Appending returns the list's head, so ownership is let go and taken back at each step.
    headers.reset(curl.slist_append(headers.release(), line.c_str()));
  }

  // The request holds plain pointers to the body and the headers, so both are declared before it
  // and outlive it.
  Body body{.limit = query.sizeLimit};
  const auto request = Own(curl.easy_init(), curl.easy_cleanup);
  Configure(curl, request.get(), query, local);
  curl.easy_setopt(request.get(), CURLOPT_HTTPHEADER, headers.get());
  curl.easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);
  curl.easy_setopt(request.get(), CURLOPT_XFERINFODATA, &progress);
  const CURLcode code = Perform(curl, request.get(), stop);
  if (code == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
  if (code != CURLE_OK) return {.error = curl.easy_strerror(code)};

  long status = 0;
  curl.easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
  // A 404 gives "HTTP 404" as the error and still hands over the body.
  return {status / 100 == 2 ? "" : fmt::format("HTTP {}", status), static_cast<int>(status), std::move(body.bytes)};
}

}  // namespace

WebRequest::WebRequest(WebQuery query)
    : _thread([this, asked = std::move(query)](const std::stop_token& stop) {
        try {
          _reply = Get(asked, _progress, stop);
        } catch (const std::exception& error) {
          _reply = {.error = error.what()};
        }
        _done = true;
      }) {}

}  // namespace platform
