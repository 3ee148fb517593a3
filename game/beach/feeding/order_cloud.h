#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class ThoughtCloud;

// The thought cloud that shows a seated customer's order.
// Fields: `cloud`, a ThoughtCloud; `food`, whose children are the icons, each
// named after its food; `spacing`, from one shown icon to the next.
class OrderCloud : public Component {
 public:
  // The foods that it can show.
  std::vector<std::string> Menu() const;

  // The puffs swell from the smallest on, and the icons fade in.
  void Show(const std::vector<std::string>& order);
  // It lingers for about a second first.
  void Hide();
  // Takes the icons away at once.
  void Clear();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { Clear(); }

  void ShowFood(const std::vector<std::string>& order);
  void HideFood();

  Handle<ThoughtCloud> _cloud;
  Handle<Object> _food;
  float _spacing = 0;
};
