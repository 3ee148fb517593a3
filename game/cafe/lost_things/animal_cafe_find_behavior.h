#pragma once

#include <map>
#include <string>

#include "engine/base/event.h"
#include "game/cafe/cafe_guest.h"
#include "game/cafe/lost_things/lost_things_wish.h"

class Sprite;

namespace Fendrel::Objects {

// A guest who has lost two things. It calls, walks to the table, waits as long as its patience lasts, pays a coin for
// each thing that it gets back, and leaves.
// Fields: `character`, `wish`, `givenThing`, `patienceBar`, `progressLine`; `givenThingList`, the scales in the paw by
// the things' names; `spotlightRaise`, the orders by which it rises above the dimmed room.
class AnimalCafeFindBehavior : public CafeGuest {
 public:
  Event<> OnAtTable;
  // It has the first thing, and waits for the second.
  Event<> OnFirstThing;
  // It stops waiting, with both things or without.
  Event<bool> OnFinished;
  // It has walked off.
  Event<> OnReleseClient;

  void LaunchClient(float decreaseValue, Object& stock, Object& usedThings);
  void Call() override;
  void MoveCharToTable(Vec2 clientTargetPos);
  void StartWaiting();
  // A wished thing flies into its paws, or slides over the table to it.
  void CatchThing(Object& thing);
  void PullThing(Object& thing, Vec2 handOverPoint);
  // Ends the visit on the spot, without any event.
  void Release();

  const LostThingsWish& Wish() const { return *_wish; }
  bool CheckSelectedThing(const Object& thing) const { return static_cast<bool>(_wish->Matching(thing)); }

  void ListFields(Fields& fields) override;

 private:
  void OnUpdate() override;

  void BeginReceiving();
  void CheckGivenThing(Object& thing);
  void ResultOfChoise(const Object& thing);
  void ClientServedFinished(bool served);
  Routine Leave(bool served);

  Handle<Animator> _charClient;
  Handle<LostThingsWish> _wish;
  Handle<Sprite> _givenThing;
  Handle<Object> _patienceBar;
  Handle<Object> _progressLine;
  std::map<std::string, float> _givenThingList;
  int _spotlightRaise = 30;

  bool _decreseStart = false;
  bool _isReceiving = false;
};

}  // namespace Fendrel::Objects
