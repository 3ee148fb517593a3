#pragma once

#include "engine/base/enum.h"

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
                        InSine, OutSine, InOutSine,
                        InQuad, OutQuad, InOutQuad,
                        InCubic, OutCubic, InOutCubic,
                        InQuart, OutQuart, InQuint,
                        InBack, OutBack, OutElastic, OutBounce)
// clang-format on

// How far along the way a tween is when `share` of its time has passed; exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float share);
