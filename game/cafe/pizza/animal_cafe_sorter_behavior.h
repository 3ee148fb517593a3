#pragma once

#include <string>

#include "engine/base/event.h"
#include "game/core/level/i_pool_element.h"

class Animator;

namespace Fendrel::Objects {

// A client of the pizza counter. Its children are the character and "helper_cloud".
// Fields: `travelTime`, the seconds from its place in the queue to the counter.
class AnimalCafeSorterBehavior : public Common::IPoolElement {
 public:
  // The wish has been shown and spoken; raised with the pizza's name.
  Event<const std::string&> OrderGiven;

  // Draws a pizza.
  void LaunchClient();
  // Walks up and wishes it.
  void MoveCharToTable(Vec2 targetPos);
  // Stands where it ordered and shows that wish again.
  void ActiveLastOrder(Vec2 position, const std::string& pizzaName);
  void HideWishCloudClient();
  // Returns the seconds that its thanks take.
  float TakePizza();
  void WalkOut();

  void ListFields(Fields& fields) override;

 private:
  void Wish();

  Animator& Character() const;
  Animator& Cloud() const;
  Object& PizzaIcons() const;

  float _travelTime = 0.5f;
  Handle<Object> _activePizza;
};

}  // namespace Fendrel::Objects
