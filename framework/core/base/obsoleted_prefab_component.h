#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Mirel {

// Marks an object that must no longer be used: it logs an error and switches the object off. Fields: `comment`.
class ObsoletedPrefabComponent : public Component {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnStart() override;

  std::string _comment;
};

}  // namespace Mirel
