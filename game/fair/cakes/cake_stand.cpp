#include "game/fair/cakes/cake_stand.h"

#include <utility>

#include "engine/engine.h"
#include "game/core/painting/painting_alpha.h"
#include "game/core/sound/audio_player.h"
#include "game/fair/cakes/cake_layer_view.h"

namespace {

constexpr float kPlacingSeconds = 0.5f;
// A sponge let go of lower down first rises above the cake and then lands on it, rather than sinking into the
// frosting on its way up.
constexpr float kLandingHeight = 0.7f;
constexpr float kFruitFadeSeconds = 1;
// In pixels of the picture: wide enough that following the hint's short strokes finishes the surface.
constexpr int kBrushRadius = 55;
// A placed sponge catches pieces this far beyond its middle, and as far beyond the stand's.
constexpr Vec2 kCatchingMargin{1.9f, 1.3f};

}  // namespace

void CakeStand::ListFields(Fields& fields) {
  fields.Optional("layersOffset", _layersOffset);
  fields.Required("cream", _cream);
  fields.Required("prints", _prints);
}

// Decoded now, so that the child's first stroke does not wait for a file.
void CakeStand::OnCreate() {
  _cream->ReadPixels();
  for (const PictureRef& print : _prints) print->ReadPixels();
}

CakeLayerView& CakeStand::Top() const { return *_takenCorns.at(_takenCorns.size() - 1); }

Object& CakeStand::Target() const { return _takenCorns.empty() ? Self() : Top().Self(); }

bool CakeStand::Catches(Vec2 point) const { return Target().Get<Collider>().Contains(point); }

Vec2 CakeStand::TopPosition() const {
  return Self().ToWorld() * (_layersOffset * static_cast<float>(std::ssize(_takenCorns) - 1));
}

void CakeStand::PlaceCorn(Object& corn) {
  const bool isFirst = _takenCorns.empty();
  Sprite& sprite = corn.Get<Sprite>();
  _lastSpriteOrder = isFirst ? sprite.Order() : _lastSpriteOrder + 1;
  sprite.SetOrder(_lastSpriteOrder);

  Target().Get<Collider>().SetEnabled(false);
  corn.SetName(corn.Name() + "_TAKEN");
  corn.SetParent(Target());
  const Vec2 rest = isFirst ? Vec2(0) : _layersOffset;
  const Vec2 above = rest + Vec2{0, kLandingHeight};
  if (isFirst || corn.LocalPosition().y >= above.y) {
    MoveLocalTo(corn, rest, kPlacingSeconds);
  } else {
    MoveLocalAlong(corn, {corn.LocalPosition(), above, rest}, kPlacingSeconds, PathShape::Curved);
  }
  ScaleTo(corn, 1, kPlacingSeconds);
  AudioPlayer::Instance().Play("Zvyk zaleta");

  // The hints lead to the stand however tall the cake is, so the touch area reaches down to it.
  const Vec2 height = _layersOffset * static_cast<float>(_takenCorns.size());
  BoxCollider& area = corn.Get<BoxCollider>();
  area.SetSize(height + kCatchingMargin * 2.f);
  area.SetOffset(-height / 2.f);
  _takenCorns.emplace_back(corn.Get<CakeLayerView>());
}

void CakeStand::BeginCream(FairSorterCream cream, Action onFinished) {
  Top().ShowCream(cream);
  BeginRubbing(std::move(onFinished));
}

void CakeStand::BeginPrint(FairSorterPrint print, Action onFinished) {
  Top().ShowPrint(print);
  BeginRubbing(std::move(onFinished));
}

void CakeStand::BeginRubbing(Action onFinished) {
  Sprite& cream = Top().Cream();
  cream.SetOrder(++_lastSpriteOrder);
  cream.Self().Add<BoxCollider>();
  const Handle<PaintingAlpha> painting = cream.Self().Add<PaintingAlpha>();
  painting->SetPaintingRadius(kBrushRadius);
  painting->OnPaintingFinishedEvent.Add(*this, [painting, onFinished = std::move(onFinished)] {
    painting->FillAllTexture();
    onFinished();
  });
}

Handle<Collider> CakeStand::Surface() const { return Top().Cream().Self().Find<Collider>(); }

void CakeStand::AddGlaze() {
  Top().Glaze().SetOrder(_lastSpriteOrder);
  Top().ShowGlaze(kPlacingSeconds);
}

void CakeStand::PlaceFruit(Object& piece, FairSorterIngredient fruit) {
  Top().Fruit(fruit).Get<Sprite>().SetOrder(++_lastSpriteOrder);
  Top().ShowFruit(fruit, kFruitFadeSeconds);
  piece.SetParent(Target());
  MoveLocalTo(piece, {0, 0}, kPlacingSeconds);
  AudioPlayer::Instance().Play("Zvyk zaleta");
}

void CakeStand::AddOutline() {
  Top().Outline().SetOrder(++_lastSpriteOrder);
  Top().ShowOutline(kPlacingSeconds);
}
