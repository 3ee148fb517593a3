#pragma once

class Object;
class Owner;

// The camera's moves along the ice-cream bar. Each ends the one before.
namespace BarCamera {

// To the end of the bar where the customers order.
void ShowEntrance(Owner& owner);
// Close, with room on the left for the customer and the cloud.
// A narrow screen gives up some of that room at the first machine, to keep the seller in view.
void ZoomInOn(Owner& owner, const Object& machine);
void PanTo(Owner& owner, const Object& machine);
void ShowWholeBar(Owner& owner);

}  // namespace BarCamera
