#pragma once

namespace Mirel::TweenInit {

// The start-up hook: from now on a pause also stops the tweens that run in real time.
void InitDefault();

}  // namespace Mirel::TweenInit
