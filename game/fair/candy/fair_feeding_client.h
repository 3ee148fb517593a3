#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "game/core/customers/patience.h"
#include "game/core/level/i_pool_element.h"
#include "game/fair/candy/fair_feeding_wish.h"

class Animator;
class SweetsDisplay;

// Walks up to the candy stand, wishes for a cup and a lollipop, and waits as long as its patience lasts.
// Its child "character" has its animator. Fields: `cloud`, `staffContainer` (in it), `patienceBar`, `progressLine`.
class FairFeedingClient : public Fendrel::Common::IPoolElement {
 public:
  Event<> Arrived;
  Event<> LostPatience;
  Event<> WalksAway;

  const FairFeedingWish& Wish() const { return _wish; }
  // With the last of its patience it takes nothing more.
  bool CanTakeOrders() const;

  // Draws a wish and sets off for the stand.
  void LaunchClient(Vec2 startPos, float decreaseValue);
  // Shows what it thinks of the tray, and then leaves. Returns its pay: a coin for each sweet that it wished for.
  int TakeOrders(const SweetsDisplay& orders);
  // Vanishes, and raises nothing more.
  void Dismiss();

  void ListFields(Fields& fields) override;

 private:
  void OnUpdate() override;

  void MoveCharToTable();
  void ShowWish();
  void Leave(std::string_view trigger, std::string_view clip);
  void ClientWalkAway();
  Animator& Character() const;

  Handle<Animator> _helperCloud;
  Handle<SweetsDisplay> _staffContainer;
  Handle<Object> _patienceBar;
  Handle<Object> _progressLine;

  FairFeedingWish _wish;
  Patience _patience;
  bool _clientIsActive = false;
};
