#pragma once

#include "engine/draw/visual.h"

// Tints and fades every graphic of its object's tree. Fields: `takesTouches` (true), and those of Visual.
class Opacity : public Visual {
 public:
  // Without it, presses pass through the whole tree.
  bool TakesTouches() const { return _takesTouches; }
  void SetTakesTouches(bool takes) { _takesTouches = takes; }

  void ListFields(Fields& fields) override;

 private:
  bool _takesTouches = true;
};
