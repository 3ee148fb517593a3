#pragma once

// The house advertisement: the first game on the maker's page in the store, looked up at most every two days.
namespace Mirel::LastPageAd {

// Gives the mediation manager, which must exist, the cached content, or the built-in one until the store has answered.
void Init();

}  // namespace Mirel::LastPageAd
