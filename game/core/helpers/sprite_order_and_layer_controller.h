#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Sprite;

// Moves the orders of a character's sprites as one block, so that characters in front of one another are drawn whole.
// The block is every sprite below its object but those of the ignored parts.
// Fields: `layer`, the depth slot that the sprites are placed in (0); `ignoredParts`.
class SpriteOrderAndLayerController : public Component {
 public:
  // The depth slot. Each lies DeltaOrders above the one before.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  int MinSpriteOrder() const { return _minSpriteOrder; }
  void SetMinSpriteOrder(int order) { Shift(order - _minSpriteOrder); }
  int MaxSpriteOrder() const { return _minSpriteOrder + _deltaOrders; }
  void SetMaxSpriteOrder(int order) { Shift(order - MaxSpriteOrder()); }
  int DeltaOrders() const { return _deltaOrders; }

  // The sorting layer that the block was last given.
  const std::string& EditorLayer() const { return _editorLayer; }
  void SetEditorLayer(std::string_view name);

  std::vector<Handle<Object>>& IgnoredParts() { return _ignoredParts; }
  // Measures the block again.
  void RefreshDelta();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override { RefreshDelta(); }

  std::vector<Handle<Sprite>> Block() const;
  void Shift(int delta);

  std::vector<Handle<Object>> _ignoredParts;
  int _minSpriteOrder = 0;
  int _deltaOrders = 0;
  int _layer = 0;
  std::string _editorLayer = "Default";
};
