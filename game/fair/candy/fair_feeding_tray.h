#pragma once

#include "engine/scene/component.h"
#include "game/fair/candy/sweets_display.h"

// Carries one cup and one lollipop across the counter. Its animator has the flag "ready".
// Fields: `sweets`; `lollipopPoint`, where a lollipop lands.
class FairFeedingTray : public Component {
 public:
  SweetsDisplay& Sweets() const { return *_sweets; }
  Vec2 LollipopPoint() const;
  bool IsAtClient() const;

  // Shines and hops while it is waiting to be touched.
  void Invite(bool inviting);
  Tween MoveTrayToClient();
  // After a drag that fell short.
  Tween SlideBack();
  // Vanishes into the client's paws, and grows again at its own place, empty.
  void HandOver();
  // Ends any trip, and returns empty.
  void Reset();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  Handle<SweetsDisplay> _sweets;
  Handle<Object> _lollipopPoint;
  Vec2 _home{};
  Vec2 _fullScale{};
};
