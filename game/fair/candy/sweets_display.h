#pragma once

#include <string>

#include "engine/scene/component.h"

// A picture of every cup and lollipop, all hidden at first: on the tray, and in a wish cloud.
class SweetsDisplay : public Component {
 public:
  void Show(const std::string& word);
  bool Shows(const std::string& word) const;
  void Clear();

 private:
  void OnCreate() override { Clear(); }

  Object& PictureOf(const std::string& word) const;
};
