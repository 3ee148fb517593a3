/*
 * Reads the state of one web request on demand: while its reply is null, IsDone is false, and
 * Error and Body give empty strings.
 */
#include "engine/system/download.h"

#include "engine/runtime.h"
#include "platform/web_request.h"

namespace {

const platform::WebReply& ReplySoFar(const platform::WebRequest& request) {
  static const platform::WebReply kNone;
  const platform::WebReply* reply = request.Reply();
  return reply ? *reply : kNone;
}

}  // namespace

Download::Download(const std::string& url, const std::map<std::string, std::string>& headers)
    : _request(std::make_unique<platform::WebRequest>(platform::WebQuery{
          .url = url, .headers = {headers.begin(), headers.end()}, .localOnly = Runtime::Options().sealed})) {}

// Defined here, where WebRequest is a complete type: the unique_ptr could not delete one that is
// only declared, as in the header.
Download::~Download() = default;

bool Download::IsDone() const { return _request->Reply() != nullptr; }

float Download::Progress() const { return _request->Progress(); }

const std::string& Download::Error() const { return ReplySoFar(*_request).error; }

const std::string& Download::Body() const { return ReplySoFar(*_request).body; }
