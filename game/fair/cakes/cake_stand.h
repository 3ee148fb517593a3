#pragma once

#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "game/fair/cakes/fair_sorter_order.h"

class CakeLayerView;

// The stand, and the cake that grows on it. Every piece is drawn above those before it. Its origin is where the first
// sponge goes. Fields: `layersOffset`, from one sponge to the next; `cream` and `prints`, the pictures that are rubbed
// on.
class CakeStand : public Component {
 public:
  // A piece that is let go of at this world point lands on the cake.
  bool Catches(Vec2 point) const;
  // Where the newest sponge comes to rest.
  Vec2 TopPosition() const;

  void PlaceCorn(Object& corn);
  // Both are invisible until they are rubbed on, and then `onFinished` runs.
  void BeginCream(FairSorterCream cream, Action onFinished);
  void BeginPrint(FairSorterPrint print, Action onFinished);
  Handle<Collider> Surface() const;
  void AddGlaze();
  // The carried piece melts into a ring of that fruit.
  void PlaceFruit(Object& piece, FairSorterIngredient fruit);
  void AddOutline();

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;

  CakeLayerView& Top() const;
  // The newest sponge, or else the stand itself.
  Object& Target() const;
  void BeginRubbing(Action onFinished);

  Vec2 _layersOffset{0, 0.45f};
  PictureRef _cream;
  std::vector<PictureRef> _prints;

  std::vector<Handle<CakeLayerView>> _takenCorns;
  int _lastSpriteOrder = 0;
};
