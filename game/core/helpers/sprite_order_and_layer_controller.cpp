/*
 * Treats the sprites below an object as one range of orders, held as its lowest order and its
 * width. A new depth slot, minimum or maximum becomes one difference, which Shift adds to the
 * sprites and to the stored minimum, so the width stays as last measured. Sprites added or
 * reordered elsewhere go unnoticed until RefreshDelta runs again.
 */
#include "game/core/helpers/sprite_order_and_layer_controller.h"

#include "engine/engine.h"
#include "game/core/helpers/extensions.h"

void SpriteOrderAndLayerController::ListFields(Fields& fields) {
  fields.Optional("layer", _layer);
  fields.Optional("ignoredParts", _ignoredParts);
}

std::vector<Handle<Sprite>> SpriteOrderAndLayerController::Block() const {
  std::vector<Handle<Sprite>> sprites;
  Extensions::GetComponentsInChildrenRecursively(Self(), sprites);
  std::erase_if(sprites, [this](const Handle<Sprite>& sprite) {
    return std::ranges::count(_ignoredParts, Handle<Object>(sprite->Self())) > 0;
  });
  return sprites;
}

void SpriteOrderAndLayerController::RefreshDelta() {
  const std::vector<Handle<Sprite>> block = Block();
  // With no sprites to measure, the last measurements stay.
  if (block.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(block, {}, [](Handle<Sprite> sprite) { return sprite->Order(); });
  _minSpriteOrder = lowest->Order();
  _deltaOrders = highest->Order() - lowest->Order();
}

void SpriteOrderAndLayerController::SetLayer(int layer) {
  // Moves by the difference of slots: with a width of 12, going from slot 1 to slot 3 adds 24.
  Shift(_deltaOrders * (layer - std::exchange(_layer, layer)));
}

void SpriteOrderAndLayerController::SetEditorLayer(std::string_view name) {
  if (name == _editorLayer) return;
  for (const Handle<Sprite>& sprite : Block()) sprite->SetLayer(name);
  _editorLayer = name;
}

void SpriteOrderAndLayerController::Shift(int delta) {
  _minSpriteOrder += delta;
  Extensions::ChangeOrderRecursively(Self(), delta, _ignoredParts);
}
