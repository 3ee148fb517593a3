/*
 * Appends each outside call to a size-limited file as a line of JSON, then raises an event with
 * the same data. Record is the way in; the event is raised even if the file cannot be written.
 */
#include "services/outside/call_journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"

namespace Mirel::CallJournal {
namespace {

struct Journal {
  bool hasWarned = false;
};

bool Append(const std::string& line) {
  const std::filesystem::path file = Application::DataFolder() / kFile;
  std::error_code error;
  // For a file that does not exist yet this sets `error`, which skips the size check and lets the
  // stream below create it.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // Checked before writing, so a file of 131000 bytes is moved aside for a line of 100, since
  // 131100 exceeds 131072.
  if (!error && size + line.size() > kLargestBytes) {
    std::filesystem::rename(file, Application::DataFolder() / kOlderFile, error);
    if (error) return false;
  }
  return bool(std::ofstream(file, std::ios::app) << line << std::flush);
}

}  // namespace

void Record(std::string_view service, std::string_view call, const nlohmann::ordered_json& arguments) {
  const bool written = Append(ToLine({{"service", service}, {"call", call}, {"arguments", arguments}}) + "\n");
  // The flag is touched only after a failure, so a run warns once, however many calls go
  // unwritten.
  if (!written && !std::exchange(Runtime::State<Journal>().hasWarned, true)) Log::Warning("Cannot write {}", kFile);
  Application::OutsideCalled().Raise({std::string(service), std::string(call), ToLine(arguments)});
}

std::string ToLine(const nlohmann::ordered_json& value) {
  // Without the replace handler, dump throws on a string that is not valid UTF-8.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Mirel::CallJournal
