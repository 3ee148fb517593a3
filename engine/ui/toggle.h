#pragma once

#include "engine/ui/button.h"

// A button that a click switches on and off.
// Fields: `on`, `onMark` and `offMark` (objects that show in that state only), and those of Button.
class Toggle : public Button {
 public:
  // Raised for every change, also for one that code makes.
  Event<bool> Changed;

  bool IsOn() const { return _on; }
  void SetOn(bool on);
  // Without raising Changed.
  void SetOnQuietly(bool on);

  void Click() override;
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { SetOnQuietly(_on); }

  bool _on = false;
  Handle<Object> _onMark;
  Handle<Object> _offMark;
};
