#pragma once

#include "game/cafe/lost_things/cafe_find_clients_spawner.h"
#include "game/core/level/a_base_level.h"
#include "game/core/tutorial/finger_tutorial.h"

class GameHud;

namespace Fendrel::Controllers {

// The lost-things game: the child taps the guest who calls, and then taps or drags the two things that it has lost.
// Each guest who gets both is a star.
// Fields: `spawner`; `availableThings`, whose children are layouts of all the things.
class CafeFindController : public Common::ABaseLevel {
 public:
  void ListFields(Fields& fields) override;

 private:
  enum class AnimalCafeFindState { STATE_CHOICE_CLIENT, STATE_MOVE_THING_TO_CLIENT, NONE };
  using enum AnimalCafeFindState;

  void InitAwake() override;
  void InitStart() override;
  void OnTouchDown() override;
  void OnTouch() override;
  void OnTouchUp() override;

  void OnClientCalls();
  void OnClientAtTable();
  void OnClientFinished(bool served);
  void OnClientLeft();

  void ChoiceActiveClient();
  void CheckThingChoice();
  void OfferTappedThing();
  void CheckThingPosition();
  void MoveThingToback();
  void ReleseTakenThing();
  void ResumeSearch();
  void ShowLostThingTutorial();
  void HideHints();

  void OnCoinsRecivedHandler(int count);
  void IsResivedAllCoins();
  void EndWithNobodyToCome();
  void EndOfTheGame();

  Objects::AnimalCafeFindBehavior& Client() const { return _spawner->activeClient(); }
  bool HasTakenAThing() const;
  bool AreAllServed() const;

  Handle<Spawners::CafeFindClientsSpawner> _spawner;
  Handle<Object> _availableThings;

  Handle<GameHud> _hud;
  Handle<Object> _lostThings;
  Mirel_Tutorials::FingerTutorial _finger;
  AnimalCafeFindState _currStateCafeFind = NONE;
  // The youngest tap instead of dragging.
  bool _swipeOff = false;
  // In this drag, the thing has been judged; it has been accepted.
  bool _checkThingOnce = false;
  bool _thingClientReached = false;
  // A guest other than the first has been sent for. Once the child has chosen it, it may play out its visit whatever
  // the time; until then, the end of the count sends it away.
  bool _hasNextClient = false;
  bool _clientChosen = false;
  int _countRealeasedClient = 0;
};

}  // namespace Fendrel::Controllers
