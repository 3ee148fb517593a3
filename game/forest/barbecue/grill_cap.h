#pragma once

#include "engine/scene/component.h"

class Animator;
class BarbecueSkewer;
class Particles;

// The grill's lid, with its dial, its smoke and its noises. Its animator has "Grill_open" and "Grill_close".
// Fields: `mainSmoke`, `littleSmoke`, `arrow`.
class BarbecueGrillCap : public Component {
 public:
  // Both return the seconds that the lid needs. The second lets the lid creak before the steam begins.
  float Open();
  float OpenLoudly();
  void Close();

  // Closes over the skewer, fries it and opens again.
  Routine Roast(Handle<BarbecueSkewer> skewer);

  void SetTouchable(bool touchable);

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  float Lift();
  float Lower();
  void TurnDial();

  Handle<Animator> _capAnimator;
  Handle<Particles> _mainSmoke;
  Handle<Particles> _littleSmoke;
  Handle<Object> _arrow;
};
