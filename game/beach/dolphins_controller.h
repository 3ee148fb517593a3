#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/core/helpers/random_list.h"

// Sends one dolphin at a time across the sea, and never the same one twice in a row.
// Fields: `dolphinsOnScene`, at least two; the `time` (10) and `distance` (20) of a swim; `minDelay` (15) and
// `maxDelay` (20), the seconds from the start of one swim to the next.
class DolphinsController : public Component {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override { StartDolphin(); }

  void StartDolphin();

  std::vector<Handle<Object>> _dolphinsOnScene;
  float _time = 10;
  float _distance = 20;
  float _minDelay = 15;
  float _maxDelay = 20;

  Extensions::RandomList<Handle<Object>> _dolphins;
};
