#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "game/circus/burgers/circus_sorter_order.h"

// The kitchen's sauces. Its children are the bottles, named by the sauces' words and each with an "outline", and a
// paint surface for each dish, named by the dish's word. Fields: `colors`, by sauce.
class CircusSauceBar : public Component {
 public:
  // Enough of the bun is covered.
  Event<> Painted;

  // Lays the ordered sauce on the bun, still unseen.
  void Prepare(const CircusSorterOrder& order, Object& bun);
  Object& Bottle() const { return *_bottle; }
  Object& Surface() const { return *_surface; }

  // Lights the bottle up, and lets the child paint.
  void Open(int spriteOrder);
  void SetSquirting(bool squirting);

  void ListFields(Fields& fields) override;

 private:
  void OnSaucePaintFinished();

  std::map<CircusSorterSauce, Color> _colors;

  Handle<Object> _bottle;
  Handle<Object> _surface;
  Tween _punch;
};
