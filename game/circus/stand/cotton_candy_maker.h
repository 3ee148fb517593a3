#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/circus/stand/stand_order.h"

class CircusFeedingSugarPackage;
class Sprite;

// Spins sugar into candy floss.
// Fields: `sugarPackages` and `sugarEndPosition`, where they are tipped out; `sugarInBowl`; `cottonCandyDummy`, the
// ghost of a candy floss that invites a touch; `candy`, switched off, with a child named for each colour and the loose
// strands in "SugarParts"; `wandStartPos`.
class CottonCandyMaker : public Component {
 public:
  // The candy floss is the listener's to take.
  Event<Object&, CircusFeedingSugar> Finished;

  void Spread(CircusFeedingSugarPackage& sugar);
  // Also of sugar that is still on its way.
  void Empty();
  bool IsSugarReady() const { return _sugarReady; }

  // Puts a bare wand in. It is wound by DragCandy, or else flies to a point and winds itself.
  void StartCandy();
  void StartCandyByItself(Vec2 point);
  // One frame's winding, with the wand following the finger.
  void DragCandy(Vec2 finger);
  // The work so far is lost, but not the sugar.
  void DropCandy();
  bool IsMakingCandy() const { return static_cast<bool>(_draggalbeCandy); }
  bool IsWaitingForFinger() const { return IsMakingCandy() && !_windsItself; }

  Object& FindSugar(CircusFeedingSugar color) const;
  Object& Dummy() const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // A new wand in the bowl, with no floss on it yet.
  Object& GetCottonCandyTransform(CircusFeedingSugar color);
  void Wind();
  void AnimateCandyMaking();
  void StopCandyAnimating();
  // Returns the candy floss, which is no longer the maker's.
  Object& StopMaking();
  void ShowDummy(bool shown);

  std::vector<Handle<CircusFeedingSugarPackage>> _sugarPackages;
  Handle<Object> _sugarEndPosition;
  Handle<Sprite> _sugarInBowl;
  Handle<Sprite> _cottonCandyDummy;
  Handle<Object> _candy;
  Handle<Object> _wandStartPos;

  Handle<CircusFeedingSugarPackage> _sugarTaken;
  bool _sugarReady = false;
  bool _dummyEnabled = false;

  Handle<Object> _draggalbeCandy;
  Handle<Object> _fluff;
  CircusFeedingSugar _candyType{};
  bool _windsItself = false;
  float _currentDragSugarTime = 0;
  float _nextTimeAnimPlayed = 0;
};
