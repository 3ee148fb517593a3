#pragma once

#include "engine/base/enum.h"

namespace Mirel::Languages {

// The numbers are stored in the preferences, and the names are those of folders and files.
// clang-format off
enum class Language {
  None = 0, Arabic = 1, Chinese = 6, Czech = 7, Danish = 8, Dutch = 9, English = 10, Finnish = 13, French = 14,
  German = 15, Greek = 16, Italian = 21, Japanese = 22, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
  Russian = 30, Spanish = 34, Swedish = 35, Turkish = 37, Hebrew = 17, Indonesian = 20, Korean = 23, Thai = 36,
  Ukrainian = 38, Catalan = 5, Belarusian = 3, Vietnamese = 39, Hindi = 50, Filipino = 51
};
// clang-format on
BOOST_DESCRIBE_ENUM(Language, None, Arabic, Chinese, Czech, Danish, Dutch, English, Finnish, French, German, Greek,
                    Italian, Japanese, Norwegian, Polish, Portuguese, Romanian, Russian, Spanish, Swedish, Turkish,
                    Hebrew, Indonesian, Korean, Thai, Ukrainian, Catalan, Belarusian, Vietnamese, Hindi, Filipino)

}  // namespace Mirel::Languages
