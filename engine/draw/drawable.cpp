/*
 * Gives drawables their place in the drawing order and draws the world. A layer ranks by its
 * position in the engine settings; order and then depth decide within it. DrawWorld collects the
 * running drawables with their ranks, sorts them, and draws them with the main camera's matrix, or
 * its exact one for those within the camera's object.
 */
#include "engine/draw/drawable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/draw/camera.h"
#include "engine/scene/world.h"

namespace {

constexpr int kNoLayer = -1;

int LayerIndex(std::string_view name) {
  const std::vector<std::string>& layers = Content::EngineSettings().layers;
  const auto found = std::ranges::find(layers, name);
  return found == layers.end() ? kNoLayer : static_cast<int>(found - layers.begin());
}

}  // namespace

void Drawable::SetLayer(std::string_view name) {
  if (LayerIndex(name) == kNoLayer) throw std::invalid_argument("engine.yaml lists no layer " + std::string(name));
  _layer = name;
}

// Depth is negated because the greater rank is in front: depth 1 gives -1 and is drawn over depth
// 3, which gives -3.
DrawRank Drawable::Rank() const { return {LayerIndex(_layer), _order, -Self().Depth()}; }

void Drawable::ListFields(Fields& fields) {
  Visual::ListFields(fields);
  fields.Optional("layer", _layer);
  fields.Optional("order", _order);
  fields.Check(LayerIndex(_layer) != kNoLayer, "the layer is not one of those in engine.yaml");
}

void DrawWorld(Painter& painter) {
  std::vector<std::pair<DrawRank, Drawable*>> ranked;
  for (const Handle<Drawable>& drawable : World::All<Drawable>()) {
    if (drawable->IsRunning()) ranked.emplace_back(drawable->Rank(), &*drawable);
  }
  // Stable, so drawables of equal rank keep the order in which World lists them.
  std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });

  const Handle<Camera> camera = Camera::FindMain();
  const Matrix worldToScreen = camera ? camera->WorldToScreen() : Matrix();
  // What the camera carries keeps its place on the screen while the world is seen from a whole pixel.
  const Matrix carried = camera ? camera->ExactWorldToScreen() : Matrix();
  for (const auto& [rank, drawable] : ranked) {
    const bool isCarried = camera && drawable->Self().IsWithin(camera->Self());
    Guarded(*drawable, [&] { drawable->Draw(painter, isCarried ? carried : worldToScreen); });
  }
}
