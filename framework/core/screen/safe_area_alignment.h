#pragma once

#include "framework/core/screen/alignment.h"

namespace Mirel::Utility {

// An Alignment that keeps clear of notches and system bars. Fields: `relativeSafeArea` (true), and those of Alignment.
class SafeAreaAlignment : public Alignment {
 public:
  void ListFields(Fields& fields) override;

 private:
  Rect View(const Camera& camera) const override;

  bool _relativeSafeArea = true;
};

}  // namespace Mirel::Utility
