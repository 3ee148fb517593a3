/*
 * Looks for the button that closes an offer, trying the known paths in order; the handle is empty
 * if none can be touched.
 */
#include "tests/robots/offers.h"

#include <initializer_list>

#include "engine/scene/world.h"
#include "tests/robots/sight.h"

namespace {

// Paths, as World::Find takes them.
constexpr std::string_view kCloseButtons[] = {"AdCard/Close", "RateDialog/Close"};

}  // namespace

Handle<Object> OfferCloseButton() {
  for (const std::string_view path : kCloseButtons) {
    if (const Handle<Object> button = World::Find(path); Sight::IsTouchable(button)) return button;
  }
  return {};
}
