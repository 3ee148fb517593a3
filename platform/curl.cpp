/*
 * Opens libcurl on the first Get and looks up each function by name; after a throw, the next Get
 * tries again.
 */
#include "platform/curl.h"

#include <dlfcn.h>

#include <stdexcept>

namespace platform {

const Curl& Curl::Get() {
  static const Curl kCurl;
  return kCurl;
}

void* Curl::Find(const char* name) {
  void* library = dlopen("libcurl.so.4", RTLD_LAZY);
  void* function = library ? dlsym(library, name) : nullptr;
  if (!function) throw std::runtime_error(dlerror());
  return function;
}

}  // namespace platform
