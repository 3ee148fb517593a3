#pragma once

#include "engine/base/event.h"
#include "game/cafe/feeding/feeding_meal.h"
#include "game/cafe/feeding/feeding_seat.h"
#include "game/cafe/feeding/feeding_wish.h"
#include "game/core/level/i_pool_element.h"

namespace Fendrel::Objects {

// A guest of the feeding game: it calls from the queue, walks to the counter, waits while its patience lasts, sits down
// to its meal and leaves. Field: `seatedScale`.
class AnimalFeedingBehavior : public Common::IPoolElement {
 public:
  struct Visit {
    FeedingSeat seat;
    // Full patience is 1, and a fiftieth of a second costs this much.
    float patienceRate = 0;
    // Its parent from the counter on, since the queue moves with the far wall.
    Handle<Object> holder;
    Handle<Object> coinPlace;
    Handle<Object> trash;
  };

  Event<> OnReachedCounter;
  // A visit ends with one of these two, and the guest then walks off.
  Event<> OnPatienceLost;
  Event<> OnMealFinished;
  Event<> OnReleseClient;

  void LaunchClient(const Visit& visit);
  // It stands out of the dimmed room and asks to be tapped.
  void Call();
  void StopCalling();
  void MoveCharToTable();
  // Its order is on the tray.
  void StopWaiting();
  void MoveCharToChair(Salver& salver);

  const FeedingSeat& Seat() const { return _visit.seat; }
  FeedingWish& Wish() const { return *_wish; }
  float patienceAmount() const { return _patienceAmount; }

  void ListFields(Fields& fields) override;

 private:
  void InitAwake() override;
  void OnUpdate() override;

  Tween Walk(Vec2 target, float seconds);
  void Face(Vec2 target);
  float Facing() const;
  void SetOrder(int order);

  void ArriveAtCounter();
  void GiveUp();
  void SitDown(Salver& salver);
  void HopOffChair();
  void WalkOff(float seconds);

  float _seatedScale = 1;
  Handle<Animator> _character;
  Handle<FeedingWish> _wish;
  Handle<Object> _patienceBar;

  Visit _visit;
  FeedingMeal _meal;
  float _patienceAmount = 1;
  bool _isWaiting = false;
  // What has been added to the orders of the character's sprites.
  int _order = 0;
};

}  // namespace Fendrel::Objects
