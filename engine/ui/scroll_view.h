#pragma once

#include "engine/ui/pressable.h"

class Slider;

// Lets the pointer drag and fling a child that is larger than this object; add a Mask to hide the rest. A drag that
// begins on a button inside scrolls too, and does not click. Fields: `content`, `horizontal` (false), `vertical`
// (true), `bar` (a Slider from 0 to 1, hidden while everything fits), and those of Pressable.
class ScrollView : public Pressable {
 public:
  Handle<Object> Content() const { return _content; }
  void SetContent(Object& content);
  bool ScrollsAlong(Vec2 direction) const;
  void SetBar(Slider& bar);

  // Which part of the content shows: (0, 0) is its bottom left, (1, 1) its top right.
  Vec2 Share() const;
  void ScrollTo(Vec2 share);

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnHold(Vec2 point, bool first) override;
  bool KeepsDrags() const override { return true; }

  Rect ContentArea() const;
  // How much larger the content is than the view, along the axes that scroll.
  Vec2 Overhang() const;
  void ScrollBy(Vec2 step);
  void RefreshBar();

  Handle<Object> _content;
  Handle<Slider> _bar;
  bool _horizontal = false;
  bool _vertical = true;
  Vec2 _lastPoint{};
  Vec2 _velocity{};
  bool _dragged = false;
};
