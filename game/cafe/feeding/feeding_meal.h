#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/cafe/feeding/course.h"

class Animator;
class Particles;

namespace Fendrel::Objects {

class FeedingWish;
class Salver;

// What a seated guest does with the tray. A right product pays two coins and the first wrong one pays one; a second
// wrong one goes into the bin.
class FeedingMeal : public Owner {
 public:
  struct Table {
    Handle<Animator> character;
    Handle<Particles> hearts;
    Handle<FeedingWish> wish;
    Handle<Salver> salver;
    Handle<Object> coinPlace;
    Handle<Object> trash;
    bool onLeftChair = false;
  };

  void OrderConsumption(const Table& table, Action finished);

 private:
  void CheckGivenProduct5Plus(Course course);
  void ResultOfChoise(Course course, bool right);
  void CharConsumesProduct(Course course);
  void Pay(int coins);
  void ServedCharSuccessfuly();
  void CharThrowsProductAway();
  float Act(std::string_view trigger, std::string_view clip);

  Table _table;
  Action _finished;
  int _mistakes = 0;
};

}  // namespace Fendrel::Objects
