#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "framework/core/views/ordered_views_manager.h"

namespace Mirel {

class PointerClickHandler;

// A modal panel that grows out of nothing, in front of a blocker that closes it. It starts closed, so put this on an
// object that stays on. Fields: `pannel`, `blocker`, `anim_duration` (0.2), and for the ordered view stack
// `contains_external_links`, `disable_on_overlap_view` (true), `order_of_view`.
// Commands: TogglePannel, OpenSettingsPannel, CreateLink, DestroyLink.
class DialoguePanel : public Component, public IOrderedView {
 public:
  // Its objects have been switched on or off.
  Event<bool> OnVisibleChanged;

  // What was last asked for; the animation may still be running.
  bool isVisible() const { return pannelVisible; }
  void TogglePannel() { ShowPannel(!pannelVisible, true); }
  void OpenSettingsPannel() { TogglePannel(); }

  // A panel with external links enters and leaves the ordered view stack.
  void CreateLink();
  void DestroyLink();

  void OnVisibilityChanged(bool visible) final;
  void ListFields(Fields& fields) override;
  Action Command(std::string_view name) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnSwitchedOn() override;
  void OnSwitchedOff() override;

  virtual void OnBlockerClick();
  virtual void ShowPannel(bool param, bool use_tween);
  virtual void TweenAnimation(bool show, Action complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);
  void DeactivateView();

 private:
  void BlockerClick();
  void ActivateView();

  Handle<Object> pannel;
  Handle<Object> blocker;
  float anim_duration = 0.2f;
  bool contains_external_links = false;
  bool disable_on_overlap_view = true;
  int order_of_view = 0;

  bool pannelVisible = false;
  Handle<PointerClickHandler> blocker_handler;
  float timeAllowBlocker = 0;
  RoutineHandle showRoutine;
};

}  // namespace Mirel
