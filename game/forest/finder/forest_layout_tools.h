#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// Chores in laying out the pools of a ForestPart, as commands to wire to a button. They take no part in play.
// Fields: `renameList` (what is changed), `exempleList` (its models, index by index), `allBarries` (pools),
// `mushroomName`, `scaleSize`.
class ForestLayoutTools : public Component {
 public:
  Action Command(std::string_view name) override;
  void ListFields(Fields& fields) override;

 private:
  void RenameObects();
  void RenameMush();
  void RaiseOrder();
  void Scaler();
  void Resize();
  void SetLocalPositionAndScale();
  void TransformBarries();
  void TransformMushrooms();
  void TransformAllMushrooms();
  void ClearLists();
  // Despite its name, it switches the things of the listed pools off, as they are at rest.
  void ActivateAll();

  // Complains if they do not.
  bool ListsMatch() const;

  std::string _mushroomName;
  float _scaleSize = 1;
  std::vector<Handle<Object>> _exempleList;
  std::vector<Handle<Object>> _renameList;
  std::vector<Handle<Object>> _allBarries;
};
