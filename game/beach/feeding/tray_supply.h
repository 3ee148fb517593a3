#pragma once

#include <map>
#include <memory>

#include "engine/draw/sprite.h"
#include "game/beach/feeding/tray.h"
#include "game/core/helpers/transform_pool.h"

// The pools of trays and foods, and the tray that the child is filling. What comes back is made as good as new.
template <NamedEnum T>
class TraySupply {
 public:
  // The first tray stands where the example does. Further ones come from `outTrayPos`; dropped ones go to
  // `resetTrayPos`.
  TraySupply(Object& trayExample, Vec2 outTrayPos, Vec2 resetTrayPos)
      : _traysPool(trayExample, kTrayCount, false), _outTrayPos(outTrayPos), _resetTrayPos(resetTrayPos) {
    LendTray();
  }

  Tray<T>& CurrentTray() const { return *_currentTray; }

  void Stock(T type, Object& example, int count) { _availableFood.try_emplace(type, example, count, true); }

  // Puts one on the current tray, if it is stocked and there is room.
  void TakeFood(T type) {
    if (!_availableFood.contains(type) || _currentTray->IsFull()) return;
    Object& food = *_availableFood.at(type).Get();
    food.Get<Sprite>().SetOrder(kFoodOnTrayOrder);
    _currentTray->AddFood(type, food);
  }

  bool HasSpareTray() const { return _traysPool.CountLeft() > 0; }

  // Slides a spare tray in, and gives the one that it replaces, which must come back through ReturnTray.
  Tray<T>& TakeNewTray() {
    Tray<T>& previous = *_currentTray;
    previous.SetTouchable(false);
    LendTray();
    _currentTray->Self().SetPosition(_outTrayPos);
    _currentTray->SlideTo(previous.StartPosition(), kSlideSeconds);
    return previous;
  }

  void DropCurrentTray() {
    Tray<T>& dropped = TakeNewTray();
    dropped.SlideTo(_resetTrayPos, kSlideSeconds).OnComplete([this, &dropped] { ReturnTray(dropped); });
  }

  void ReturnFood(const Food<T>& food) {
    Object& object = *food.ownTransform;
    Tweens::KillOn(object);
    Restore(object, _availableFood.at(food.ownEnum));
  }

  // The reference is dead afterwards.
  void ReturnTray(Tray<T>& tray) {
    for (const Food<T>& food : tray.FoodContaining()) ReturnFood(food);
    Restore(tray.Self(), _traysPool);
    std::erase_if(_lentTrays, [&](const auto& lent) { return lent.get() == &tray; });
  }

 private:
  static constexpr int kTrayCount = 10;
  static constexpr int kFoodOnTrayOrder = 130;
  static constexpr float kSlideSeconds = 0.5f;

  void LendTray() {
    _currentTray = _lentTrays.emplace_back(std::make_unique<Tray<T>>(*_traysPool.Get())).get();
    _currentTray->SetTouchable(true);
  }

  // Serving lowers and fades sprites, and the pool alone would lend them out again like that.
  static void Restore(Object& copy, TransformPool& pool) {
    const std::vector<Handle<Sprite>> sprites = copy.AllInTree<Sprite>();
    const std::vector<Handle<Sprite>> models = pool.ExampleObject().AllInTree<Sprite>();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      Tweens::KillOn(*sprites[i]);
      sprites[i]->SetOrder(models.at(i)->Order());
      sprites[i]->SetTint(models.at(i)->Tint());
    }
    pool.Return(copy);
  }

  TransformPool _traysPool;
  std::map<T, TransformPool> _availableFood;
  std::vector<std::unique_ptr<Tray<T>>> _lentTrays;
  Tray<T>* _currentTray = nullptr;
  Vec2 _outTrayPos;
  Vec2 _resetTrayPos;
};
