/*
 * Drives the stack that decides which views are visible by their order. Tests add and remove views
 * and read the flags that the stack's callbacks set. A full-screen ad hides the stack's views
 * without emptying it, and scene objects join and leave the stack as they are switched on and off.
 */
#include "framework/core/views/ordered_game_object.h"
#include "framework/outreach/ads_interop.h"
#include "tests/framework/core/core_test.h"

using namespace Mirel;
using namespace Mirel::OrderedViewsManager;

namespace {

struct View : Tracked, IOrderedView {
  void OnVisibilityChanged(bool shown) override {
    // Throws before the flag changes, so a broken view does not count as visible.
    if (broken) throw std::runtime_error("broken");
    visible = shown;
  }
  bool visible = false;
  bool broken = false;
};

class OrderedViewsTest : public CoreTest {
 protected:
  std::string Visible() const {
    return fmt::format("{}{}{}", a.visible ? "a" : "", b.visible ? "b" : "", c.visible ? "c" : "");
  }

  View a, b, c;
};

TEST_F(OrderedViewsTest, OnlyTheHighestOrderShows) {
  AddView(a);
  AddView(b);
  AddView(c, INT32_MIN);
  EXPECT_EQ(Visible(), "b");
  AddView(b);
  // A view added without an order goes one above the highest. Adding b again takes it out first,
  // so it lands on 2 again, not 3.
  EXPECT_EQ(last()->order, 2);
  AddView(a);
  EXPECT_EQ(Visible(), "a");
  // Adding a again gave it 3, so c now ties with it, and views that share the highest order show
  // together.
  AddView(c, 3);
  EXPECT_EQ(Visible(), "ac");

  AdsInterop::SetFullscreenAdVisible(true);
  EXPECT_EQ(Visible(), "");
  RemoveView(a);
  RemoveView(c);
  EXPECT_EQ(Visible(), "");
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_EQ(Visible(), "b");
}

TEST_F(OrderedViewsTest, AViewThatThrowsMakesWayForTheNext) {
  ExpectError("Ordered View runtime_error - broken");
  AddView(a);
  b.broken = true;
  AddView(b);
  EXPECT_EQ(Visible(), "a");
  // The view that threw has been taken out, which leaves a single entry.
  EXPECT_EQ(first(), last());
}

TEST_F(OrderedViewsTest, ASceneObjectStaysInTheStackWhileOnlyTheStackHidesIt) {
  options.components.Add<OrderedGameObject>();
  LoadScene(R"(
- {name: high, OrderedGameObject: {order: 3}}
- {name: low, OrderedGameObject: {order: 2, OnHide: {calls: [{on: lamp, do: SwitchOff}]}}}
- {name: lamp}
)");
  Object& high = World::Get("high");
  Object& low = World::Get("low");
  EXPECT_FALSE(low.IsOn());
  EXPECT_FALSE(World::Get("lamp").IsOn());
  high.SetOn(false);
  // Switching an object off from outside takes it out of the stack. The stack's own hiding must
  // not do so, or low could not come back here.
  EXPECT_TRUE(low.IsOn());
  high.SetOn(true);
  EXPECT_FALSE(low.IsOn());
  World::LoadNow("Yard");
  EXPECT_FALSE(last());
}

}  // namespace
