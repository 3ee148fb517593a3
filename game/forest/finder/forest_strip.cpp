/*
 * Keeps two stretches side by side and recycles them: one that the camera has passed is cleared,
 * switched off and put back in the pool, and another from the pool is set down at the right-hand
 * end. CreateStartingForestParts must run before PartsMover, which reads the front of the active
 * list.
 */
#include "game/forest/finder/forest_strip.h"

#include "engine/engine.h"
#include "framework/core/screen/get_screen.h"

namespace {

// A stretch stays this far beyond the screen's edge, because the closing zoom looks back over it.
constexpr float kKeptBehind = 3;
// Of three, one goes out at the start and two stay in the pool. Each later draw leaves out the
// stretch just passed and so still has two to choose from.
constexpr int kFewestOtherParts = 3;

Rect BoundsOf(const ForestStretch& part) { return part.Self().Get<Sprite>().Bounds(); }

}  // namespace

void ForestStrip::ListFields(Fields& fields) {
  fields.Required("forestParts", _forestParts);
  fields.Required("startForestPart", _startForestPart);
  fields.Check(std::ssize(_forestParts) - std::ranges::count(_forestParts, _startForestPart) >= kFewestOtherParts,
               "the forest needs three parts besides the one at its start");
}

void ForestStrip::CreateStartingForestParts() {
  // Left in the pool, the starting stretch would be listed twice there after it had been passed
  // and put back.
  std::erase(_forestParts, _startForestPart);
  for (const Handle<ForestStretch>& part : _forestParts) part->Self().SetOn(false);
  Show(*_startForestPart);
  Append(GetRandomForestPart(*_startForestPart));
}

void ForestStrip::PartsMover() {
  ForestStretch& passed = *_currentActiveParts.front();
  // A stretch whose right edge is at 10 is kept until the screen's left edge goes beyond 13.
  if (Mirel::GetScreen::left() <= BoundsOf(passed).max.x + kKeptBehind) return;

  passed.ClearPart();
  passed.Self().SetOn(false);
  _currentActiveParts.erase(_currentActiveParts.begin());
  _forestParts.emplace_back(passed);
  Append(GetRandomForestPart(passed));
}

ForestStretch& ForestStrip::GetRandomForestPart(const ForestStretch& previousPart) {
  std::vector<Handle<ForestStretch>> candidates = _forestParts;
  std::erase_if(candidates, [&](const Handle<ForestStretch>& part) { return &*part == &previousPart; });
  const Handle<ForestStretch> drawn = Random::Pick(candidates);
  std::erase(_forestParts, drawn);
  return *drawn;
}

void ForestStrip::Append(ForestStretch& part) {
  const ForestStretch& last = GetRightPart();
  // Half of both widths, so that the edges meet when each sprite is centred on its object: widths
  // of 20 and 16 put the positions 18 apart.
  const float distance = (BoundsOf(last).Size().x + BoundsOf(part).Size().x) / 2;
  part.Self().SetPosition(last.Self().Position() + Vec2(distance, 0));
  part.Self().SetDepth(last.Self().Depth());
  Show(part);
}

void ForestStrip::Show(ForestStretch& part) {
  _currentActiveParts.emplace_back(part);
  part.Self().SetOn(true);
  part.ActivateObjects();
}
