#pragma once

#include <vector>

#include "engine/scene/component.h"

class ScrollView;

namespace Mirel::Localization {

class LangToggle;

// Slides the list of languages in and out. Hidden, it stands at its anchor. Fields: `slide_direction` (where it stands
// when shown, in shares of its size), `default_hidden` (true), `sliderDeuration` (0.5), `Rotator` (an arrow that turns
// over), `scroller` (the first in its tree). Commands: ShowMenu.
class SlidingPanel : public Component {
 public:
  // Shows a hidden panel, and hides a shown one.
  void ShowMenu();
  virtual void Init();
  Vec2 GetSlidingTarget(bool show) const;
  float GetScrollPos(int active_item) const;
  void ScrollToActive(float pos);

  void ListFields(Fields& fields) override;
  Action Command(std::string_view name) override;

 private:
  void OnCreate() override;
  void OnStart() override { Init(); }

  void ScrollToCurrentLanguage();

  Vec2 _slideDirection{};
  bool _defaultHidden = true;
  float _sliderDeuration = 0.5f;
  Handle<Object> _rotator;
  Handle<ScrollView> _scroller;
  std::vector<Handle<LangToggle>> _children;
  bool _sliderShown = false;
};

}  // namespace Mirel::Localization
