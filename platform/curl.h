#pragma once

#include <curl/curl.h>

namespace platform {

// The web library, opened for the first request. It brings thirty others with it, which would otherwise slow every
// start and stay in memory, although most runs ask for nothing.
class Curl {
  static void* Find(const char* name);

 public:
  // Throws if it is not installed.
  static const Curl& Get();

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is pasted into names.
#define CURL_FUNCTION(name) decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(Find("curl_" #name))
  CURL_FUNCTION(easy_cleanup);
  CURL_FUNCTION(easy_getinfo);
  CURL_FUNCTION(easy_init);
  CURL_FUNCTION(easy_setopt);
  CURL_FUNCTION(easy_strerror);
  CURL_FUNCTION(free);
  CURL_FUNCTION(multi_add_handle);
  CURL_FUNCTION(multi_cleanup);
  CURL_FUNCTION(multi_info_read);
  CURL_FUNCTION(multi_init);
  CURL_FUNCTION(multi_perform);
  CURL_FUNCTION(multi_poll);
  CURL_FUNCTION(multi_remove_handle);
  CURL_FUNCTION(multi_wakeup);
  CURL_FUNCTION(slist_append);
  CURL_FUNCTION(slist_free_all);
  CURL_FUNCTION(url);
  CURL_FUNCTION(url_cleanup);
  CURL_FUNCTION(url_get);
  CURL_FUNCTION(url_set);
#undef CURL_FUNCTION
};

}  // namespace platform
