#pragma once

#include "engine/scene/object.h"

// From its first use on, keeps one hidden hint pointer ready in every scene.
class HelperController : public Component {
 public:
  static void Hide();

 private:
  void OnCreate() override;
  void MakePointer();

  Template _helperPrefab;
  Handle<Object> _helperInstance;
};
