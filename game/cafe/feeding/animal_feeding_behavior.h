#pragma once

#include "engine/base/event.h"
#include "game/cafe/cafe_guest.h"
#include "game/cafe/feeding/feeding_meal.h"
#include "game/cafe/feeding/feeding_seat.h"
#include "game/cafe/feeding/feeding_wish.h"

namespace Fendrel::Objects {

// A guest of the feeding game: it calls from the queue, walks to the counter, waits while its patience lasts, sits down
// to its meal and leaves. Field: `seatedScale`.
class AnimalFeedingBehavior : public CafeGuest {
 public:
  struct Visit {
    FeedingSeat seat;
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
  void Call() override;
  void MoveCharToTable();
  // It stops waiting, and its cloud and its bar go.
  void HideIndicators();
  void MoveCharToChair(Salver& salver);
  // Forgets the visit, and those who listened to it.
  void Release();
  // Fades out and switches itself off, wherever it is walking.
  void Vanish();

  const FeedingSeat& Seat() const { return _visit.seat; }
  FeedingWish& Wish() const { return *_wish; }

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
  void CharServedFinished();
  void WalkOff(float seconds);

  float _seatedScale = 1;
  Handle<Animator> _charClient;
  Handle<FeedingWish> _wish;
  Handle<Object> _patienceBar;

  Visit _visit;
  FeedingMeal _meal;
  bool _decreseStart = false;
  // What has been added to the orders of the character's sprites.
  int _order = 0;
};

}  // namespace Fendrel::Objects
