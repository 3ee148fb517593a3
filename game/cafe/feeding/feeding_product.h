#pragma once

#include "engine/scene/object.h"

namespace Fendrel::Objects {

// A dessert or a drink on its way from a machine to the tray. Fields: `shine`, `empty`, `full`.
class FeedingProduct : public Component {
 public:
  // It appears behind the front of its machine.
  void Appear(Vec2 position, bool filled);
  void Fill();
  void SetTouchable(bool touchable);
  // It comes forward, glows and pulses.
  void Shine();
  // In front of everything, for the throw.
  void Lift();
  void PutAway();
  // What the child sees of it.
  Object& Picture() const { return *_full; }

  void ListFields(Fields& fields) override;

 private:
  void SetOrder(int order);

  Handle<Object> _shine;
  Handle<Object> _empty;
  Handle<Object> _full;
};

}  // namespace Fendrel::Objects
