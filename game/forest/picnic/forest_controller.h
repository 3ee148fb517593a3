#pragma once

#include <vector>

#include "game/core/helpers/random_list.h"
#include "game/core/level/base_scene_controller.h"
#include "game/forest/forest_birds.h"
#include "game/forest/picnic/forest_feeding_customer.h"

class ForestCounter;
class ForestFeedingTray;
class GameHud;

// The picnic: sends the customers to the rug one at a time, lets them eat, and gives the stars.
// Fields: `startPointsPool` and `sittinPointsPool`, whose children pair up in order; `customerPool`; `foodAsortment`.
class ForestController : public BaseSceneController {
 public:
  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void OpenCounter();
  void Explain();
  void OnTimeIsOverHandler();

  // Sends the next customer, if one may come.
  void CustomerGeneratorController();
  void CustomerGenerator();
  void ServeNextAfter(ForestFeedingCustomer& customer);
  void StartMeal(ForestFeedingCustomer& customer, ForestFeedingTray& tray);

  std::vector<Handle<Object>> FreeStartPoints() const;
  bool FreePlacesIsAvailable() const { return !FreeStartPoints().empty(); }
  bool IsAnyCustomer(CustomerForestState state) const;
  bool ReadyCustomersIsAvailable() const {
    return IsAnyCustomer(CustomerForestState::STATE_CUSTOMER_IS_READY_TO_START);
  }
  bool IsSomebodyWaitingOrder() const { return IsAnyCustomer(CustomerForestState::STATE_WAITING_ORDER); }
  bool IsSomebodyRecieveOrder() const { return IsAnyCustomer(CustomerForestState::STATE_GET_ORDER); }

  bool IsEverythingOver() const;
  void EndOfTheGame();
  int CalculateStars() const;

  Handle<Object> _startPointsPool;
  Handle<Object> _sittinPointsPool;
  std::vector<Handle<ForestFeedingCustomer>> _customerPool;
  Handle<ForestCounter> _foodAsortment;

  Handle<GameHud> _hud;
  ForestBirds _birds;
  Extensions::RangeI _randomCustomerNumber;
  // The one sent last, until it starts to eat or has left unserved.
  Handle<ForestFeedingCustomer> _currentServicedCustomer;
  std::vector<float> _serveQuality;
  bool _readyToStart = false;
};
