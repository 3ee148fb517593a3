#pragma once

#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "game/beach/ice_cream/ice_cream_seller.h"
#include "game/core/tutorial/finger_tutorial.h"

class IceCreamStand;
class SorterCustomer;

BOOST_DEFINE_ENUM_CLASS(BeachSorterBarState, NONE, STATE_CHOICE_WAFER, STATE_CHOICE_ICE_CREAM, STATE_CHOISE_JAM,
                        STATE_CHOICE_DECOR, STATE_GIVE_ORDER, STATE_RESET_BAR)

// The making of one customer's ice cream: four choices and the hand-over.
// The bar's children are "Stand", "List_wafers", "IceCream_machine", "Jam_machine" and "Decor_machine". The children of
// the last four are the parts to tap. Each is named as its picture in the order is, with "wafer", "ball", "jam" or
// "decor" in the name. A machine's part shows its first child while it is being added.
class SorterBar : public Owner {
 public:
  SorterBar(SorterCustomer& customer, const Object& bar, IceCreamSeller& seller);

  // Raised inside SetState.
  Event<BeachSorterBarState> OnStateChangedEvent;
  // The ice cream has set off to the customer's hand.
  Event<SorterCustomer&> OrderGiven;

  BeachSorterBarState State() const { return _state; }

  // Every frame.
  void SorterBarUpdate();
  void HideFingerTutorial();

 private:
  void SetState(BeachSorterBarState state);
  void OnStateChangedHandler(BeachSorterBarState state);
  void Ask(const char* opening, const char* question, float pause = 0);
  void ShowFingerTutorial(Vec2 place);
  void FollowTo(const Object& machine);
  void ShowComponent(Object& part, float seconds);
  void HideComponent(Object& part, float seconds);

  // Whether the touched part is the wanted one of that kind; it answers any part of that kind with a sound.
  bool CheckTouchToNecessaryComponent(const Object& part, std::string_view kind) const;
  bool IsWanted(const Object& part) const;
  Object& WantedFrom(const Object& choices) const;

  Routine AddWafer(Handle<Object> wafer);
  Routine AddBall(Handle<Object> ball);
  Routine AddJam(Handle<Object> jam);
  Routine AddDecor(Handle<Object> decor);
  // The seller walks up, the stand slides under the part, and the machine starts.
  Routine StartWork(Handle<Object> part, float sellerX, IceCreamSeller::Facing facing);
  Routine Dispense(Handle<Object> part, float seconds);

  void GiveOrder();
  void ResetBar();

  Handle<SorterCustomer> _customer;
  Handle<IceCreamSeller> _seller;
  Handle<IceCreamStand> _stand;
  Handle<Object> _waferList;
  Handle<Object> _iceCreamMachine;
  Handle<Object> _jamMachine;
  Handle<Object> _decorMachine;

  BeachSorterBarState _state = BeachSorterBarState::NONE;
  Tween _helperDelayTween;
  Mirel_Tutorials::FingerTutorial _fingerTutorial;
};
