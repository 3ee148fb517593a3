#include "engine/engine.h"
#include "tests/robots/robot.h"
#include "tools/harness/game_probe.h"

namespace {

// It shows the same picture as a logo that is not yet ticked off, and towards which nothing flies.
bool IsAskedFor(const Object& thing, Object& logos) {
  const Handle<Object> logo = logos.FindChild("forest_" + Sight::PictureOf(thing) + "logo");
  return logo && logo->IsOn() && !logo->Child("found").IsOn() && logo->ChildCount() == 2;
}

bool BearsWhatIsAskedFor(const Object& bush, Object& logos) {
  return Sight::Named("bush")(bush) && std::ranges::any_of(bush.Descendants(), [&](const Handle<Object>& each) {
           return Sight::Named("forest_")(*each) && IsAskedFor(*each, logos);
         });
}

// What is furthest left drifts out of sight first.
Handle<Object> Leftmost(const Sight::Test& test) {
  const std::vector<Handle<Object>> found = Sight::AllTouchable(test);
  if (found.empty()) return {};
  return std::ranges::min(found, {}, [](const Handle<Object>& each) { return each->Position().x; });
}

const RobotFor kForestFinder({"ForestFind", "ForestFindOlder"}, [](Robot& robot) {
  if (GameProbe::TimeLeft() <= 0) return;
  Object& logos = World::Get("allFoodToFind");
  const Handle<Object> berry = Leftmost([&](const Object& each) { return !each.Parent() && IsAskedFor(each, logos); });
  robot.Tap(berry ? berry : Leftmost([&](const Object& each) {
    return IsAskedFor(each, logos) || BearsWhatIsAskedFor(each, logos);
  }));
});

}  // namespace
