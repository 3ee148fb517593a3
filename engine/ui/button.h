#pragma once

#include "engine/content/wired_event.h"
#include "engine/ui/pressable.h"

// Looks a little smaller while it is held; code listens to Clicked.
// Fields: `onClick` (a WiredEvent), `feedback` (true), and those of Pressable.
class Button : public Pressable {
 public:
  void Click() override;
  float Squeeze() const override;
  void ListFields(Fields& fields) override;

 private:
  WiredEvent _onClick;
  bool _feedback = true;
};
