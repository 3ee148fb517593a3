#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/circus/stand/stand_order.h"

class CircusFeedingPopcornPackage;

// Keeps an empty package of each colour on its shelf, and fills one at a time.
// Fields: `packages`, switched off, each in the place that its copies slide to from `packageStartPosition` in
// `packageGettingTime` seconds; `coverStartPosition` and `coverEndPosition`, at the heights of a shut and an open
// cover.
class PopcornMachine : public Component {
 public:
  // The package has left the shelf, and is the listener's to take.
  Event<CircusFeedingPopcornPackage&> Filled;

  // Refuses anything but a package on the shelf, and that too while another is being filled.
  bool Fill(Object& object);
  bool IsFilling() const { return _isFilling; }
  Object& PackageOnShelf(CircusFeedingPopCorn color) const { return *_shelf.at(color); }

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  void GetPopCorn(CircusFeedingPopCorn color);

  std::map<CircusFeedingPopCorn, Handle<Object>> _packages;
  Handle<Object> _packageStartPosition;
  float _packageGettingTime = 0;
  Handle<Object> _coverStartPosition;
  Handle<Object> _coverEndPosition;

  std::map<CircusFeedingPopCorn, Handle<Object>> _shelf;
  bool _isFilling = false;
};
