#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Text {

// Changes the ASCII letters only.
std::string Lower(std::string_view text);

bool Contains(std::string_view text, std::string_view part);

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

// None unless the whole text is a number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// A type's name as it is written in the code, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Text
