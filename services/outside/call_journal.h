#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// What the stand-ins do in place of reaching a service: they write the call down.
namespace Mirel::CallJournal {

// In the data folder, one JSON object a line. A full file replaces the older one, and a new one begins.
inline constexpr char kFile[] = "outside_calls.jsonl";
inline constexpr char kOlderFile[] = "outside_calls.old.jsonl";
inline constexpr std::uintmax_t kLargestBytes = 128 << 10;

// Also raises Application::OutsideCalled.
void Record(std::string_view service, std::string_view call, const nlohmann::ordered_json& arguments);

// On one line; bytes that are not UTF-8 are replaced.
std::string ToLine(const nlohmann::ordered_json& value);

}  // namespace Mirel::CallJournal
