#pragma once

#include "engine/scene/component.h"

// The rubbish bin of the package finder. Its third child is the lid.
// Fields: `trashProgress`, the gauge, whose second child is the image that fills; `sparkle`, played for each package.
class CircusBin : public Component {
 public:
  void ListFields(Fields& fields) override;

  // Rises from below the screen, then opens its lid and shows the gauge.
  void SlideIn();
  // A package has landed in it.
  void Swallow();
  Tween HideGauge();
  void CloseLid();

 private:
  void Open();
  void MoveLid(Vec2 position, float degrees);

  Handle<Object> _trashProgress;
  Handle<Object> _sparkle;
  Tween _gulp;
};
