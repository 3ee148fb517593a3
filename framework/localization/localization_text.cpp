/*
 * Turns a JSON or XML document into a list of key and text pairs, and looks texts up in it. Read
 * picks the parser by format, and a failure of either parser comes back as no table rather than as
 * an exception. The readers fill only `data`; `loaded_lang` stays None for the caller to set.
 */
#include "framework/localization/localization_text.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "framework/localization/localization_manager.h"

namespace Mirel {
namespace {

// Far above any real table, and small enough that parsing it neither stalls the game nor exhausts its memory.
constexpr std::size_t kLargestTable = std::size_t{2} << 20;

bool IsJson(TextFormat format) { return format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot; }

bool IsXml(TextFormat format) { return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot; }

std::optional<LocalizationText> ReadJson(std::string_view text) {
  try {
    const auto root = nlohmann::json::parse(text);
    LocalizationText table;
    // A missing "data", or one that is not an array, throws here, as does an entry that is not an
    // object or has a key that is not a string. One such entry rejects the whole table, while an
    // absent "key" or "text" just becomes empty.
    for (const auto& entry : root.at("data").get_ref<const nlohmann::json::array_t&>()) {
      table.data.push_back({entry.value("key", ""), entry.value("text", "")});
    }
    return table;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::optional<LocalizationText> ReadXml(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  const pugi::xml_node entries = document.child("LocalizationText").child("data");
  // An empty "data" element passes and gives a table without entries; only a missing one is
  // refused.
  if (!entries) return std::nullopt;
  LocalizationText table;
  for (const pugi::xml_node entry : entries.children("LocalTextData")) {
    table.data.push_back({entry.child_value("key"), entry.child_value("text")});
  }
  return table;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::Read(std::string_view text, TextFormat format) {
  // Checked before any parsing. The limit is 2 << 20 = 2,097,152 bytes, and a text of exactly that
  // size is still read.
  if (text.size() > kLargestTable) return std::nullopt;
  if (IsJson(format)) return ReadJson(text);
  return IsXml(format) ? ReadXml(text) : std::nullopt;
}

std::string_view LocalizationText::Extension(TextFormat format) {
  if (IsJson(format)) return ".json";
  return IsXml(format) ? ".xml" : "";
}

std::string LocalizationText::Item(std::string_view key, std::string_view defVal) const {
  const auto found = std::ranges::find(data, key, &LocalTextData::key);
  if (found != data.end()) return found->text;
  // A caller's default counts as a normal answer, so nothing is logged for it.
  if (!defVal.empty()) return std::string(defVal);
  Log::Error("{}Text with key '{}'  does not exist .", LocalizationManager::log_prefix, key);
  return std::string(empty);
}

}  // namespace Mirel
