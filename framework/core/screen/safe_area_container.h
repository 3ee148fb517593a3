#pragma once

#include "engine/scene/component.h"

class UiRect;

namespace Mirel::Utility {

// Keeps its object's UiRect anchored to the screen's safe area. Fields: `ignoreX`, `ignoreY` (keep the full extent).
class SafeAreaContainer : public Component {
 public:
  // In pixels.
  static Rect SafeArea();
  static void Refresh(UiRect& rect, bool ignoreX, bool ignoreY);
  // Only if the screen has changed.
  void Refresh();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override { Refresh(); }

  bool _ignoreX = false;
  bool _ignoreY = false;
  Handle<UiRect> _container;
  Rect _lastShares;
};

}  // namespace Mirel::Utility
