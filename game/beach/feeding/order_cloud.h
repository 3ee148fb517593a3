#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// The thought cloud that shows a seated customer's order.
// Fields: `cloud`, whose children are the main, middle and small puffs; `food`, whose children are the icons, each
// named after its food; `spacing`, from one shown icon to the next.
class OrderCloud : public Component {
 public:
  // The foods that it can show.
  std::vector<std::string> Menu() const;

  // The puffs swell from the smallest on, and the icons fade in.
  void Show(const std::vector<std::string>& order);
  // It lingers for about a second first.
  void Hide();
  // Hides it at once.
  void Clear();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { Clear(); }

  void ShowCloud();
  void ShowFood(const std::vector<std::string>& order);
  void HideCloud();
  void HideFood();

  Handle<Object> _cloud;
  Handle<Object> _food;
  float _spacing = 0;
};
