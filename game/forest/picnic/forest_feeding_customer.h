#pragma once

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "game/core/customers/patience.h"

class Animator;
class ForestWish;

// NONE is a walk or an animation, whose end sets the next state.
BOOST_DEFINE_ENUM_CLASS(CustomerForestState, STATE_CUSTOMER_IS_READY_TO_START, STATE_MOVING_TO_FINAL_POINT,
                        STATE_WAITING_ORDER, STATE_GET_ORDER, STATE_SUCCESSFUL_ORDER, STATAE_FAILED_ORDER, NONE)

// A guest of the picnic: walks to a seat, waits with its wish, and leaves glad or sad. It sits on the character,
// whose parent is the customer's root with "patience_bar", "helper_cloud", "tray_place" and the drop area.
class ForestFeedingCustomer : public Component {
 public:
  // It has sat down and shows its wish; its patience has run out; it is back at its start point.
  Event<> OnOrderVisible;
  Event<> OnOrderFailed;
  Event<> OnLeft;

  void StartCustomer(Object& startPoint, Object& endPoint);
  // The level calls it every frame.
  void ForestCharUpdate();

  bool Is(CustomerForestState state) const { return _state == state; }
  // It waits, and is not just about to give up.
  bool TakesOrder() const;
  void ConfirmRecievingOrder();
  void HideProgressBar();
  // Pays for the share of the meal that was right, from where the tray stands, and leaves after showing its mood.
  void FinishMeal(float reward);

  Object& Root() const { return *Self().Parent(); }
  Animator& CustomerAnimator() const;
  ForestWish& Wish() const;
  Vec2 TrayPlace() const { return Root().Child("tray_place").Position(); }
  // The order of the arm that reaches for the food.
  int HandOrder() const;

 private:
  void OnCreate() override { InitCustomer(); }

  void InitCustomer();
  void MoveToRug();
  void ShowOrder();
  void LosePatience();
  void FillPatience();
  void PayForOrder(float reward);
  void HideIndicators();
  void SuccessfulOrder();
  void CharServedFailed();
  void GetUp();
  void EndVisit();
  // Turns it to where it is going.
  void SetParametersBeforeWalk(const Object& target);
  // Keeps the cloud and the bar on the outer side of the seat, and the tray on the inner one.
  void BarAndCloudPosController();
  void FlipCloudAndBar();
  void PlayMealSound(const std::string& cue);

  CustomerForestState _state = CustomerForestState::STATE_CUSTOMER_IS_READY_TO_START;
  Handle<Animator> _animator;
  Handle<ForestWish> _wish;
  Handle<Object> _patienceBar;
  Handle<Object> _startpoint;
  Handle<Object> _targetpoint;
  Patience _patience;
  bool _recievedOrder = false;
  bool _mirrored = false;
};
