#pragma once

#include "game/fair/candy/fair_feeding_wish.h"
#include "game/fair/candy/sweet_button.h"

class Particles;

// A machine that pours candies of one colour into a cup.
// Fields: `candies`, the colour; `cup`; `heap`, which rises in the cup; `stream`, the falling candies.
class CandiesButton : public SweetButton {
 public:
  std::string Word() const override { return EnumWord(_candies); }
  Tween MoveToTray(FairFeedingTray& tray) override;
  void PutBack() override;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  void PlaceEmptyCup(Vec2 position);

  FairFeedingCandies _candies{};
  Handle<Object> _cup;
  Handle<Object> _heap;
  Handle<Particles> _stream;
  Vec2 _cupHome{};
  Vec2 _heapHome{};
};
