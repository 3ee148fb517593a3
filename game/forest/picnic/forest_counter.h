#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "game/core/tutorial/finger_tutorial.h"
#include "game/forest/picnic/forest_feeding_tray.h"

class ForestFeedingCustomer;

// The child's side of the picnic: the baskets, the thermoses and the queue of trays under "tray_pool".
// Fields: `hintTargets`, what the finger points out while the tray has room.
class ForestCounter : public Component {
 public:
  // A tray was handed over by a tap.
  Event<> OnOrderConsumed;
  // A tray stands in front of its customer.
  Event<ForestFeedingCustomer&, ForestFeedingTray&> OnTrayArrived;

  // For every frame of play. `serviced` is the customer whose turn it is, if any.
  void TouchController(Handle<ForestFeedingCustomer> serviced);
  // No more touches and no more hints.
  void Close();

  // The tray slides back, and joins the end of the queue.
  void TakeBack(ForestFeedingTray& tray);
  // Throws away what has been made for a customer who has given up.
  void ClearCurrentTray();

  // The tray that the child works on; none while all are with customers.
  Handle<ForestFeedingTray> CurrentTray() const;

  void ListFields(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override { TraysScaler(); }

  void TraysScaler();
  void Press(Handle<ForestFeedingCustomer> serviced);
  void DragController();
  void Drop(ForestFeedingTray& tray);
  void HandOver(ForestFeedingTray& tray, ForestFeedingCustomer& customer);
  void SetTips(const ForestFeedingCustomer& customer);

  std::vector<Handle<Object>> _hintTargets;
  Handle<Object> _trayPool;
  std::vector<std::unique_ptr<ForestFeedingTray>> _traysToScale;
  // The free ones.
  std::deque<Handle<ForestFeedingTray>> _allTrays;
  Handle<ForestFeedingTray> _draggedTray;
  // From the pointer to the dragged tray.
  Vec2 _grip{};
  float _timeIdle = 0;
  Mirel_Tutorials::FingerTutorial _fingerTutorial;
};
