#pragma once

#include <cstdint>

#include "engine/base/enum.h"

namespace Mirel {

// How text tables are written. With `none` there are no tables, and Obsolete is refused.
BOOST_DEFINE_FIXED_ENUM_CLASS(TextFormat, std::uint8_t, none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot,
                              XmlSeveralRoot)

}  // namespace Mirel
