#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Mirel {

// Fits the size of its object's camera to the screen's shape, once, and removes itself.
// Fields: `defaultAspectX` (16), `defaultAspectY` (9), `aspects`.
class SmartAspectRatio : public Component {
 public:
  // For screens at least this wide. `type` 0 leaves the size, 2 shows the design's width, and 1 is half way.
  struct Aspect {
    void ListFields(Fields& fields);

    int x = 1;
    int y = 1;
    float type = 0;
  };

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  float FitFor(float ratio) const;

  int _defaultAspectX = 16;
  int _defaultAspectY = 9;
  // From the widest down.
  std::vector<Aspect> _aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                               {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

}  // namespace Mirel
