/*
 * Keeps time stamps in the preferences and compares them with the clock, reads stored numbers with
 * a check of their type, and works out speeds and plain texts. A stamp is the decimal text of a
 * 64-bit number, whose flag bit is masked away on reading.
 */
#include "framework/core/base/utils.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/system/preferences.h"
#include "framework/core/services/next_frame_call.h"

namespace Mirel::Utils {
namespace {

// A time stamp counts these in its low 62 bits, from 1 January of the year 1 in UTC. Its top bit is set.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kLocalTimeBit = INT64_MIN;
constexpr Ticks kYear1970{621'355'968'000'000'000};
constexpr Ticks kYear10000{3'155'378'976'000'000'000};

Ticks Now() { return kYear1970 + std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()); }

// The whole text must be a number, so "12x" gives nothing. The mask lets through values up to
// about 4.6e18, while the year 10000 begins at about 3.2e18, hence the upper bound.
std::optional<Ticks> ParseTimeStamp(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const Ticks moment(value & kTickBits);
  if (error != std::errc() || end != text.data() + text.size() || moment >= kYear10000) return std::nullopt;
  return moment;
}

}  // namespace

void SetCurrentTimeToPref(std::string_view prefKey) {
  // The top bit makes the number negative; reading accepts the minus sign and masks the bit off,
  // which gives back the same ticks.
  Preferences::SetText(prefKey, std::to_string(Now().count() | kLocalTimeBit));
  NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view prefKey, int days, bool defVal) {
  return HasTimePassed(prefKey, std::chrono::days(days), defVal);
}

// An empty text returns defVal silently, a malformed one with a warning. A stamp ahead of the
// clock gives a negative difference, so a delay of 0 or more has not passed.
bool HasTimePassed(std::string_view prefKey, std::chrono::seconds delay, bool defVal) {
  const std::string text = Preferences::GetText(prefKey);
  if (text.empty()) return defVal;
  const std::optional<Ticks> moment = ParseTimeStamp(text);
  if (!moment) {
    Log::Warning("The preference \"{}\" is not a time stamp", prefKey);
    return defVal;
  }
  // In seconds, because a very long delay does not fit into ticks.
  return std::chrono::duration<double>(Now() - *moment) > delay;
}

int StoredInt(std::string_view prefKey, int fallback) {
  // A value of another type reads as whichever fallback is asked for.
  if (Preferences::Has(prefKey) && Preferences::GetInt(prefKey, 0) == 0 && Preferences::GetInt(prefKey, 1) == 1) {
    // A stored 0 answers 0 to both probes and is not logged; only a value that follows the
    // fallback, 0 and then 1, gets here.
    Log::Warning("The preference \"{}\" is not a whole number", prefKey);
  }
  return Preferences::GetInt(prefKey, fallback);
}

float StoredFloat(std::string_view prefKey, float fallback) {
  if (Preferences::Has(prefKey) && Preferences::GetFloat(prefKey, 0) == 0 && Preferences::GetFloat(prefKey, 1) == 1) {
    Log::Warning("The preference \"{}\" is not a number", prefKey);
  }
  return Preferences::GetFloat(prefKey, fallback);
}

// The direction is dropped: from 3 to 1 in 0.5 gives 4.
float CalcMultiplier(float current, float target, float duration) {
  return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float CalcMultiplier(Vec2 current, Vec2 target, float duration) {
  return CalcMultiplier(0, glm::distance(current, target), duration);
}

std::string UnencodeHtml(std::string_view str) {
  std::string plain;
  while (true) {
    const std::size_t start = str.find("&#");
    const std::size_t end = str.find(';', start);
    // Without a "&#", start is npos and this search fails as well, so one test ends both cases.
    // "a&#39;b" becomes "ab".
    if (end == std::string_view::npos) return plain.append(str);
    plain.append(str.substr(0, start));
    str.remove_prefix(end + 1);
  }
}

std::string ClassName(const std::type_info& type) {
  const std::string name = Text::TypeName(type);
  // Searches back from the first '<', so that a colon in a template argument does not count:
  // "A::B<C::D>" gives "B<C::D>".
  const std::size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace Mirel::Utils
