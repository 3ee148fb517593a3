#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/helpers/random_list.h"

class BackgroundMug;
class SorterBgCustomer;

// Seats a murmuring crowd in the background of a scene.
// Fields: `backgroundCustomers`, one for each seat and at least two; `backgroundMugs`, the tables.
class SorterBgCustomersController : public Component {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  void PutBgCustomersOnMugs();

  std::vector<Handle<SorterBgCustomer>> _backgroundCustomers;
  std::vector<Handle<BackgroundMug>> _backgroundMugs;
  Extensions::RandomList<Handle<SorterBgCustomer>> _randomBgCustomers;
};
