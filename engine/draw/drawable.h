#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/visual.h"

class Painter;

// The greater is drawn in front.
struct DrawRank {
  int layer = 0;
  int order = 0;
  float nearness = 0;

  auto operator<=>(const DrawRank&) const = default;
};

// Something that takes a place in the drawing order. Fields: `layer` ("Default"), `order`, and those of Visual.
class Drawable : public Visual {
 public:
  const std::string& Layer() const { return _layer; }
  // Throws unless engine.yaml lists it.
  void SetLayer(std::string_view name);
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }

  virtual DrawRank Rank() const;
  virtual void Draw(Painter& painter, const Matrix& worldToScreen) = 0;

  void ListFields(Fields& fields) override;

 private:
  std::string _layer = "Default";
  int _order = 0;
};

// Draws every running Drawable, back to front, through the main camera.
void DrawWorld(Painter& painter);
