#pragma once

#include "game/core/finding/base_finder_controller.h"
#include "game/core/finding/finder_rules.h"

// The prototype of the forest finder: it puts out three kinds of mushroom and points at one now and then. Nothing can
// be picked, and it never ends.
// Fields: `boletusPool`, `dubovikPool`, `chanterellePool`, `allFoodToFind`, `strawberryTextCount`,
// `cranberryTextCount`.
class ForestFindController : public BaseFinderController {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Object& LogoOf(ItemsToFind type) const;
  void Want(ItemsToFind type, const Object& pool);

  Handle<Object> _boletusPool;
  Handle<Object> _dubovikPool;
  Handle<Object> _chanterellePool;
  Handle<Object> _allFoodToFind;
  Handle<Label> _strawberryTextCount;
  Handle<Label> _cranberryTextCount;

  FindItems _foodToFind;
  FinderRules::HintClock _hintClock;
  bool _isReadyToFind = false;
};
